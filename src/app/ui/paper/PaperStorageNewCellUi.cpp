/*
 * Shows one ship as a list row that redraws itself from the Tank and Formation models on every
 * tick. Opening the row takes two steps when a ListViewCell holds it: the button asks the holder
 * for a new size, and the size callback then builds or removes the growth bar and skill row to
 * match. Without a holder, the button does that work directly. bar_ doubles as the open flag, so
 * it and skills_ are created and dropped together.
 */
#include "app/ui/paper/PaperStorageNewCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/dev/DevOpener.h"
#include "app/models/Formation.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/paper/PaperIconUi.h"
#include "app/ui/paper/PaperRowTexts.h"
#include "app/ui/paper/PaperStorageButtonsUi.h"
#include "app/ui/paper/PaperStorageSkillsUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, PaperStorageNewCellUi, std::string);
static const DevOpener devOpener{"PaperStorageNewCellUi",
                                 {.arguments = {{"shipId", DevOpener::Kind::Text}}, .sample = "2001"}};

PaperStorageNewCellUi::PaperStorageNewCellUi(std::string tankInstanceId)
    : BaseListViewCellUi(uiPath("paper", "PaperStorageNewCellUi")),
      tankInstanceId_(std::move(tankInstanceId)) {
    FLEET_HANDLERS(PaperStorageNewCellUi, viewButtonClick);
}

void PaperStorageNewCellUi::bindUiNode() {
    if (auto* icon = field<PaperIconUi>("paperIconUi")) {
        icon->setTankInstanceId(tankInstanceId_);
        // The id is captured by value, so the tap does not read the row's own field.
        icon->setCallback([ship = tankInstanceId_] { CampTankDetailDialog::showShip(ship, nullptr); });
    }
    fastTick(0);
}

void PaperStorageNewCellUi::bindLocalString() {
    setLocalStringForLabel("btnNameLabel", "paper_storage_develop");
}

void PaperStorageNewCellUi::fastTick(double) {
    const Tank& tanks = Tank::instance();
    // When the model has no ship under this id, the row keeps what it last drew.
    if (!tanks.getTankById(tankInstanceId_)) return;
    PaperRowTexts{}.show(*this, tanks.getTankNameWithChange(tankInstanceId_),
                         tanks.getQualityByInstanceId(tankInstanceId_).value_or(1));
    const Formation& lineup = Formation::instance();
    const bool onLineup = lineup.getPositionIndex(tankInstanceId_) != -1;
    // The growth prompts are asked only for a ship on the lineup, because && stops at onLineup
    // first.
    setShown(field("viewButtonRedSprite"), onLineup && (lineup.getCultureTankUpgradePrompt(tankInstanceId_) ||
                                                        lineup.getCultureTankChangePrompt(tankInstanceId_) ||
                                                        lineup.getCultureTankTrainPrompt(tankInstanceId_)));
    auto* mark = field<engine::Sprite>("uplineSprite");
    setShown(mark, onLineup);
    // The texture path varies with the language alone, so the language is the value watched under
    // "upline".
    if (onLineup)
        onValueChange("upline", getPlatLanguage(), [mark] {
            loadTextureForSprite(mark,
                                 "languageRes/" + getPlatLanguage() + "/common/common_img_yishangzhen.png");
        });
}

// With a holder, this only requests a height: 172 + 100 + 150 = 422 to open, 172 to close.
// isOpen() changes later, in changeItemSizeCallBack.
void PaperStorageNewCellUi::viewButtonClick() {
    auto* holder = dynamic_cast<ListViewCell*>(parent());
    const bool open = !isOpen();
    if (holder)
        holder->setItemSize(kWidth, open ? kOpenHeight : kHeight, false);
    else if (open)
        openExtras();
    else
        closeExtras();
}

// The holder's height decides, not the last tap, so a row that the list itself shrinks to 172 also
// closes its extras.
void PaperStorageNewCellUi::changeItemSizeCallBack(bool) {
    auto* holder = dynamic_cast<ListViewCell*>(parent());
    if (!holder) return;
    if (holder->contentSize().height > kHeight)
        openExtras();
    else
        closeExtras();
}

void PaperStorageNewCellUi::openExtras() {
    // A repeated size callback at the open height must not add a second bar.
    if (bar_) return;
    bar_ = BaseUi::make<PaperStorageButtonsUi>();
    bar_->setTankInstanceId(tankInstanceId_);
    // growth_ is read when the bar reports, so a callback set after opening still takes effect.
    bar_->setGrowthCallback([this](const std::string& ship) {
        if (growth_) growth_(ship);
    });
    bar_->setPosition({0, -kBarHeight});
    addChild(bar_);
    skills_ = BaseUi::make<PaperStorageSkillsUi>();
    skills_->setTankInstanceId(tankInstanceId_);
    skills_->setPosition({0, -kBarHeight - kSkillsHeight});
    addChild(skills_);
    if (auto* arrow = field("arrowSprite")) arrow->setFlippedY(false);
}

void PaperStorageNewCellUi::closeExtras() {
    // Resetting both pointers below makes isOpen() false and lets the next openExtras() build new
    // children.
    if (!bar_) return;
    bar_->removeFromParent();
    skills_->removeFromParent();
    bar_.reset();
    skills_.reset();
    if (auto* arrow = field("arrowSprite")) arrow->setFlippedY(true);
}
