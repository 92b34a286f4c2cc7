/*
 * Shows one medal's remould step, with the values before and after it, and lets the player pay for
 * it or page to another medal. The shown medal is just medalId_: the arrows replace it through
 * step(), which takes its order from pages(), and draw() derives the rest from the models. draw()
 * runs from init(), after a page turn and on each fastTick(), but rewrites the nodes only when its
 * key changes. The remould itself is left to MedalRemould, which works out the step for draw() and
 * sends the request for the button.
 */
#include "app/ui/medal/MedalChangeDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"
#include "app/dev/DevOpener.h"
#include "app/models/CampModels.h"
#include "app/models/Formation.h"
#include "app/models/Medal.h"
#include "app/ui/camp/CampPartBigIconUi.h"
#include "app/ui/camp/CampPartText.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/medal/MedalRemould.h"
#include "app/ui/medal/MedalText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, MedalChangeDialog, std::string, int);
static const DevOpener devOpener{
    "MedalChangeDialog",
    {.arguments = {{"medalId", DevOpener::Kind::Text}, {"fromType", DevOpener::Kind::Number}},
     .sample = "w1,1"}};

MedalChangeDialog::MedalChangeDialog(std::string medalId, int fromType)
    : BaseDialog(uiPath("medal", "MedalChangeDialog")), medalId_(std::move(medalId)), fromType_(fromType) {
    FLEET_HANDLERS(MedalChangeDialog, leftButtonClick, rightButtonClick, partChangeButtonClick,
                   getMaterialButtonClick);
}

void MedalChangeDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("CommonDialogFrame1Ui")))
        frame->setTitle(getlocal("medal_remould"));
    // The dialogs' base finds these two only under lower-case names.
    if (auto* bar = dynamic_cast<CommonDialogFrameCloseUiBase*>(findField("CommonDialogFrame1CloseUi"))) {
        auto closeMe = guarded([this] { close(); });
        bar->setCloseCallback(closeMe);
        bar->setHandler("mainButtonClick", closeMe);
    }
    setLocalStringForLabel("typeTitleLabel", "type_str");
    setLocalStringForLabel("rankTitleLabel", "class");
    setLocalStringForLabel("levelNameLabel", "level");
    setLocalStringForLabel("levelTitleLabel", "medal_remould_level");
    setLocalStringForLabel("partsLoadTitleLabel", "medal_fits");
    setLocalStringForLabel("changeNeedLabel", "medal_remould_cost");
    setLocalStringForButton("partChangeButton", "change");
    // draw() never writes this label, so it is cleared once here and stays blank: a remould leaves
    // the quality as it is.
    setStringForLabel("rankNewLabel", "");
    draw();
}

// The list is built anew on each call, so a page turn follows the medals as they are at that
// moment.
std::vector<std::string> MedalChangeDialog::pages() const {
    const Medal& medals = Medal::instance();
    // Any type other than kAllMedals takes the line-up path below.
    if (fromType_ == kAllMedals) return medals.getSortedMedalKeys();
    const auto wearer = medals.getLoadForByMedalId(medalId_);
    const int position = wearer ? Formation::instance().getPositionIndex(*wearer) : -1;
    // An unworn medal, or one whose wearer has no valid position, gives a list of itself alone,
    // which also hides the arrows in draw().
    if (!MedalText::validPosition(position)) return {medalId_};
    const CampModels lineup(false);
    std::vector<std::string> worn;
    for (int slot = 1; slot <= MedalText::kSlots; ++slot) {
        const std::string id = MedalText::medalIdAt(lineup.entry(position), slot);
        // Slots without a medal, and ids the model doesn't know, are passed over, so the pages can
        // be fewer than the slots while keeping slot order.
        if (!id.empty() && medals.getMedalByMedalId(id).is_object()) worn.push_back(id);
    }
    return worn.empty() ? std::vector<std::string>{medalId_} : worn;
}

void MedalChangeDialog::step(int by) {
    const std::vector<std::string> ids = pages();
    if (ids.empty()) return;
    const auto at = std::find(ids.begin(), ids.end(), medalId_);
    const long long count = static_cast<long long>(ids.size());
    // In C++ the remainder of a negative number is negative, so count is added before the last
    // remainder. With three medals, going left from index 0 gives (0 - 1 + 3) % 3 = 2, the last
    // one. A medal no longer in the list restarts at index 0, whatever the direction.
    const long long index = at == ids.end() ? 0 : ((at - ids.begin()) + by % count + count) % count;
    medalId_ = ids[static_cast<std::size_t>(index)];
    draw();
}

void MedalChangeDialog::leftButtonClick() {
    step(-1);
}

void MedalChangeDialog::rightButtonClick() {
    step(1);
}

void MedalChangeDialog::partChangeButtonClick() {
    auto* icon = dynamic_cast<CampPartBigIconUi*>(findField("campPartBigIconUi"));
    // The reply can come after the dialog and its icon are gone, so the callback holds the icon
    // weakly and plays nothing if it no longer exists.
    std::weak_ptr<engine::Node> weakIcon = icon ? icon->weak_from_this() : std::weak_ptr<engine::Node>();
    MedalRemould::send(*this, medalId_, [weakIcon] {
        if (auto shown = std::dynamic_pointer_cast<CampPartBigIconUi>(weakIcon.lock())) shown->playParticle();
    });
}

void MedalChangeDialog::getMaterialButtonClick() {
    CommonDescDialog(getlocal("item_" + MedalText::remouldItem()), getlocal("medal_remould_item_source"));
}

void MedalChangeDialog::fastTick(double) {
    draw();
}

void MedalChangeDialog::draw() {
    const Medal& medals = Medal::instance();
    const nlohmann::json& medal = medals.getMedalByMedalId(medalId_);
    // This local hides the method step() for the rest of draw().
    const MedalRemould step = MedalRemould::of(medalId_);
    // The held count of the cost item is in the key because it can change while the medal does
    // not. The id is there so that paging between two medals with equal data still redraws.
    const nlohmann::json key = {medalId_, medal, step.held};
    onValueChange("medal", key, [&] {
        const std::string& type = step.type;
        const long long quality = MedalText::quality(type);
        // The part icon shows nothing of a medal by itself.
        if (auto* icon = dynamic_cast<BaseUi*>(findField("campPartBigIconUi"))) {
            loadTextureForSprite(icon->field<engine::Sprite>("partsIconSprite"),
                                 MedalRecord::getImageById(type));
            loadTextureForSprite(icon->field<engine::Sprite>("partBGImage"),
                                 getQualityBg(1, static_cast<int>(quality)));
        }
        setStringForLabel("labelName", medals.getMedalNameWithChange(medalId_));
        MedalText::colourByQuality(field<engine::Label>("labelName"), quality);
        setLocalStringForLabel("typeLabel", "medal_type_" + MedalText::kind(type));
        setStringForLabel("rankLabel", std::to_string(quality));
        setStringForLabel("pratLevel", std::to_string(MedalText::level(medal)));
        setStringForLabel("levelLabel", std::to_string(step.level));
        // The next level is dereferenced only when a step exists. At the top level the new values
        // read "Max", the cost cell is left out and the button is disabled.
        setStringForLabel("levelNewLabel", step.hasStep() ? std::to_string(*step.next) : "Max");
        setStringForLabel("attri1TitleLabel", MedalText::levelTitle(type));
        setStringForLabel("attri1Label", Medal::getLevelValue(type, MedalText::level(medal)));
        setStringForLabel("attri2TitleLabel", MedalText::remouldTitle(type));
        setStringForLabel("attri2Label", step.bonusNow);
        setStringForLabel("attri2NewLabel", step.hasStep() ? step.bonusNext : "Max");
        // A type without a fit text of its own is shown as fitting all ships.
        setStringForLabel("partsLoadLabel",
                          CampPartText::fitText(MedalText::row(type)).value_or(getlocal("all_tank")));
        // The old cell goes first, even when no new one follows; otherwise each redraw would stack
        // another cell in the holder, and a medal that reached its top level would still show a
        // cost.
        if (costCell_) costCell_->removeFromParent();
        costCell_ = nullptr;
        if (auto* holder = field("cost1Node"); holder && step.hasStep()) {
            costCell_ = BaseUi::make<CommonItemCellUi>(step.costReward());
            costCell_->setAnchorPoint({0.5, 0.5});
            holder->addChild(costCell_);
        }
        setStringForLabel("materialButtonLabel", std::to_string(step.held));
        setButtonDisable(field<engine::Button>("partChangeButton"), !step.hasStep());
        const bool paging = pages().size() > 1;
        setShown(field("leftButton"), paging);
        setShown(field("rightButton"), paging);
    });
}
