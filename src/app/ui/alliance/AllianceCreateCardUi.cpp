/*
 * Runs the founding form: a name box, a grid of badges and a large badge with a particle glow.
 * `init` builds the cells, whose taps come back to `touchSelectBannerCell`, which moves the mark,
 * the large picture and the glow together. `pSelectId_` ties these steps: it decides the first
 * mark, tells the next tap which cell to unmark and is the badge that `createButtonClick` sends.
 */
#include "app/ui/alliance/AllianceCreateCardUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceBaseCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceBadgeArt.h"
#include "app/ui/alliance/AllianceSelectBadgeCellUi.h"
#include "app/ui/alliance/AllianceSelectBadgeDialog.h"
#include "app/ui/alliance/controller/AllianceController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/RechargeOffer.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"

REGISTER_CLASS(BaseUi, AllianceCreateCardUi);

namespace {

constexpr int kFontSize = 24;

void toast(const std::string& key, const std::vector<LocalValue>& values = {}) {
    CommonDialogTool::tips(getlocal(key, values));
}

}  // namespace

AllianceCreateCardUi::AllianceCreateCardUi() : BaseUi(uiPath("alliance", "AllianceCreateCardUi")) {
    FLEET_HANDLERS(AllianceCreateCardUi, createButtonClick, selectButtonClick);
}

AllianceCreateCardUi::~AllianceCreateCardUi() = default;

void AllianceCreateCardUi::bindLocalString() {
    setLocalStringForButton("selectButton", "select");
    setLocalStringForButton("createButton", "alliance_createAlliance");
    setLocalStringForLabel("allianceTtileLabel", "alliance_allianceName");
    setLocalStringForLabel("allianceImageTitleLabel", "alliance_allinceBadge");
    setLocalStringForLabel("createDescLabel", "alliance_createCost");
    setLocalStringForLabel("desLabel", "alliance_selectLegionPic");
    setStringForLabel("costNumLabel", engine::valueText(allianceBaseCfg::get("createNeedGem")));
    // The layout's own input node serves only as a position marker: it is hidden, and the edit box
    // made below takes its place.
    auto* design = field("allianceID_input");
    setShown(design, false);
    setShown(field("textBGImage"), false);
    auto* top = field("topContent");
    // Without either node no box is made; `inputLabel_` stays null and `createButtonClick` then
    // works with an empty name.
    if (!design || !top) return;
    inputLabel_ = engine::EditBox::create({340, 50}, "ccs/UiImages/image9/common_s9_diban1.png",
                                          engine::TextureType::Frame);
    inputLabel_->setName("inputLabel");
    inputLabel_->setInputMode(engine::EditBox::InputMode::SingleLine);
    inputLabel_->setReturnType(engine::EditBox::ReturnType::Done);
    inputLabel_->setFont(getFont(1), kFontSize);
    inputLabel_->setPlaceholderFont(getFont(1), kFontSize);
    inputLabel_->setPlaceHolder(getlocal("alliance_inputAllianceName"));
    inputLabel_->setMaxLength(kNameLength);
    // With this anchor the position set next is the middle of the box's left edge.
    inputLabel_->setAnchorPoint({0, 0.5});
    inputLabel_->setPosition(design->position());
    top->addChild(inputLabel_);
}

void AllianceCreateCardUi::init() {
    // Set before the cells are made, because the comparison in the loop marks the cell whose
    // number equals it.
    pSelectId_ = 1;
    BaseUi::init();
    if (auto* panel = field("listviewPanel")) {
        const engine::Size cell = BaseUi::getStaticSize("AllianceSelectBadgeCellUi",
                                                        uiPath("alliance", "AllianceSelectBadgeCellUi"));
        pBannerListView_ = ListView::create(*panel, cell.width, cell.height, 1, kPerRow);
        pBannerListView_->setBounceEnabled(false);
    }
    for (int badge = 1; badge <= kBadges; ++badge) {
        auto cell = BaseUi::make<AllianceSelectBadgeCellUi>(
            badge, [this, badge] { touchSelectBannerCell(badge); }, badge == pSelectId_);
        // The map finds a cell by its badge number for marking and unmarking; it is filled even
        // when the layout has no panel for the list.
        pBannerCellList_[badge] = cell;
        if (pBannerListView_) pBannerListView_->addCell(cell);
    }
    // `ptype_` is still empty here, so group 0 counts as a change and the first red glow is made.
    // If it started at 0, this call would return early.
    changeAllianceEffect(0);
}

AllianceSelectBadgeCellUi* AllianceCreateCardUi::cell(int id) const {
    // Uses `find` because `operator[]` would add an empty entry for an unknown number; such a
    // number gives nullptr.
    auto it = pBannerCellList_.find(id);
    return it == pBannerCellList_.end() ? nullptr : it->second.get();
}

void AllianceCreateCardUi::touchSelectBannerCell(int id) {
    if (id == pSelectId_) return;
    // `pSelectId_` must still hold the old badge here, so it is assigned only after both cells are
    // updated.
    if (auto* marked = cell(pSelectId_)) marked->setSelectState(false);
    if (auto* chosen = cell(id)) chosen->setSelectState(true);
    pSelectId_ = id;
    AllianceBadgeArt::showBadge(field<engine::Sprite>("legionSprite"), id);
    // Whole-number division gives the group: badge 5 gives 4 / 5 = 0, badge 6 gives 5 / 5 = 1 and
    // badge 15 gives 14 / 5 = 2.
    changeAllianceEffect((id - 1) / 5);
}

void AllianceCreateCardUi::changeAllianceEffect(int group) {
    if (ptype_ == group) return;
    ptype_ = group;
    auto* badge = field<engine::Sprite>("legionSprite");
    if (!badge) return;
    // Takes the previous glow off, since otherwise each change of group would add another on top.
    // It removes every child of the sprite, so nothing else attached there survives a change.
    badge->removeAllChildren();
    const char* glow = group < 1   ? "ccs/Particle/red.plist"
                       : group < 2 ? "ccs/Particle/green.plist"
                                   : "ccs/Particle/blue.plist";
    auto particles = engine::ParticleSystem::create(glow);
    const engine::Size size = badge->contentSize();
    // Centres the glow on the badge: a sprite of 100 by 80 puts it at 50, 40.
    particles->setPosition({size.width / 2, size.height / 2});
    badge->addChild(particles);
}

void AllianceCreateCardUi::createButtonClick() {
    if (!FeatureGate::enter(
            {.levelKey = "allianceNeedLevel", .absentLevel = 0, .levelRefusal = "buildingNotOpenTip3"}))
        return;
    const std::string name = inputLabel_ ? inputLabel_->text() : std::string();
    if (shiled(name)) {
        toast("content_shiled");
        return;
    }
    if (name.empty()) {
        toast("alliance_inputAllianceName");
        return;
    }
    // Having exactly the cost is enough: with a cost of 200, 200 gems pass and 199 bring the
    // offer. A missing cost reads as 0.
    if (Player::instance().gem() < engine::numberOr(allianceBaseCfg::get("createNeedGem"), 0)) {
        RechargeOffer::show();
        return;
    }
    // Founding closes the join dialog, and this tab with it, before the callback runs; the callback holds
    // nothing of the tab.
    AllianceController::instance().createAlliance(name, pSelectId_, [] {
        if (auto join = BaseDialog::getDialogForName("AllianceJoinDialog")) join->closeNoLead();
        AllianceController::instance().enterOwnAlliance();
    });
}

void AllianceCreateCardUi::selectButtonClick() {
    auto chosen = guarded([this](int id) {
        pBannerId_ = id;
        AllianceController::instance().setBadgeShowUi(this, id, nullptr);
    });
    // Before a first choice the dialog receives 0, which is none of the badges 1 to 15.
    BaseUi::make<AllianceSelectBadgeDialog>(pBannerId_.value_or(0), chosen)->show();
}
