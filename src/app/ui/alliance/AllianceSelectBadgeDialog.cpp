/*
 * Fills the badge grid, tracks the selected id and decides on confirm whether that id goes
 * straight back to the opener or has to be bought first. `pSelectId_` links the steps: taps change
 * it through `touchSelectBannerCell`, and `okButtonClick` and `sendChange` read it. The paid path
 * runs from `okButtonClick` through the confirmation box to `sendChange` and its reply.
 * `gemsShort` serves both the price colour and the confirm, so the two follow the same rule.
 */
#include "app/ui/alliance/AllianceSelectBadgeDialog.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/allianceBaseCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/alliance/AllianceSelectBadgeCellUi.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/RechargeOffer.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

namespace {

// Gives 0 for an argument that is absent, not a whole number or outside the range of int. The
// range is tested before the cast, so 4294967297 becomes 0 and is not cut down to 1.
int wholeArgument(const nlohmann::json& args, std::size_t place) {
    if (!args.is_array() || args.size() <= place) return 0;
    const std::optional<long long> value = engine::wholeOf(args[place]);
    return value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max()
               ? static_cast<int>(*value)
               : 0;
}

double price() {
    return engine::numberOr(allianceBaseCfg::get("modPicNeedGem"), 0);
}

// Strictly less: a player holding exactly the price is not short.
bool gemsShort() {
    return Player::instance().gem() < price();
}

void toast(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

}  // namespace

// Made by name (the arguments id, type and oldId) it hands the choice back to nobody.
static const engine::ClassRegistrar<BaseUi> registrar{
    "AllianceSelectBadgeDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // Left-out arguments become 0, which means choose mode for the type and no marked badge
        // for the id.
        return BaseUi::make<AllianceSelectBadgeDialog>(wholeArgument(args, 0), nullptr,
                                                       wholeArgument(args, 1), wholeArgument(args, 2));
    }};
static const DevOpener devOpener{"AllianceSelectBadgeDialog",
                                 {.arguments = {{"id", DevOpener::Kind::Number, true},
                                                {"type", DevOpener::Kind::Number, true},
                                                {"oldId", DevOpener::Kind::Number, true}}}};

AllianceSelectBadgeDialog::AllianceSelectBadgeDialog(int id, Callback callBack, int type, int oldId)
    : BaseDialog(uiPath("alliance", "AllianceSelectBadgeDialog")),
      pDefaultId_(id),
      callBack_(std::move(callBack)),
      pType_(type),
      pOldId_(oldId) {
    FLEET_HANDLERS(AllianceSelectBadgeDialog, okButtonClick);
}

AllianceSelectBadgeDialog::~AllianceSelectBadgeDialog() = default;

void AllianceSelectBadgeDialog::bindLocalString() {
    setLocalStringForLabel("desLabel", "alliance_modifyNeed");
    setLocalStringForButton("okButton", "confirm");
    setLocalStringForLabel("titleName", "alliance_modifyPic");
}

void AllianceSelectBadgeDialog::init() {
    BaseDialog::init();
    initTabView(pDefaultId_);
}

void AllianceSelectBadgeDialog::initTabView(int id) {
    // Without the panel no list is made, but the cells are still built and stored, so `cell` and
    // the selection keep working.
    if (auto* panel = field("listviewPanel")) {
        const engine::Size cell = BaseUi::getStaticSize("AllianceSelectBadgeCellUi",
                                                        uiPath("alliance", "AllianceSelectBadgeCellUi"));
        pBannerListView_ = ListView::create(*panel, cell.width, cell.height, 1, kPerRow);
    }
    // Set before the loop below, which compares each badge with it to decide which cell starts
    // marked.
    pSelectId_ = id;
    if (isChangeMode()) {
        setStringForLabel("labelNeedGem", engine::valueText(price()));
        recolourPrice(gemsShort());
    } else {
        setShown(field("labelNeedGem"), false);
        setShown(field("IconDiamond"), false);
    }
    for (int badge = 1; badge <= kBadges; ++badge) {
        // `badge` is captured by value, so each cell reports its own number. With an opening id of
        // 4, only the fourth cell is built marked.
        auto cell = BaseUi::make<AllianceSelectBadgeCellUi>(
            badge, [this, badge] { touchSelectBannerCell(badge); }, badge == pSelectId_);
        pBannerCellList_[badge] = cell;
        if (pBannerListView_) pBannerListView_->addCell(cell);
    }
}

AllianceSelectBadgeCellUi* AllianceSelectBadgeDialog::cell(int id) const {
    auto it = pBannerCellList_.find(id);
    return it == pBannerCellList_.end() ? nullptr : it->second.get();
}

void AllianceSelectBadgeDialog::touchSelectBannerCell(int id) {
    // A tap on the marked badge changes nothing, so the selection can move but cannot be cleared,
    // and the running mark is not restarted.
    if (id == pSelectId_) return;
    // An opening id such as 0 has no cell, so the first tap only sets a mark. Going from 2 to 5
    // unmarks cell 2 and then marks cell 5.
    if (auto* marked = cell(pSelectId_)) marked->setSelectState(false);
    if (auto* chosen = cell(id)) chosen->setSelectState(true);
    pSelectId_ = id;
}

void AllianceSelectBadgeDialog::okButtonClick() {
    if (isChangeMode() && pSelectId_ != pOldId_) {
        // Tested before the box is shown, so a player short of gems gets the recharge offer and is
        // not asked to confirm.
        if (gemsShort()) {
            RechargeOffer::show();
            return;
        }
        // The lambda holds a bare `this` and runs only once the player answers the box, long after
        // this method has returned; keep it wrapped in `guarded`.
        auto change = guarded([this] { sendChange(); });
        CommonDialogTool::dialog(getlocal("defenseOilWave_OverTitle"),
                                 getlocal("alliance_ChangeModTips", {price()}), [change](CommonDialog& box) {
                                     box.close();
                                     change();
                                 });
        return;
    }
    // Reached in choose mode, and in change mode when the selection is still `pOldId_`.
    if (!callBack_) return;
    callBack_(pSelectId_);
    close();
}

void AllianceSelectBadgeDialog::sendChange() {
    // Copied so that the reply handler hands back the id that was sent. If badge 5 is sent and
    // badge 8 is tapped before the reply, the opener still gets 5.
    const int chosen = pSelectId_;
    requests().allianceModifyPic(chosen, [this, chosen](const engine::Reply& reply) {
        if (!base().checkServerData(reply).first) {
            toast("alliance_modifyPic_fail");
            return;
        }
        toast("alliance_modify_sendSuccess");
        // The opener is told before `close()`, which comes last so that nothing of the dialog is
        // used after it.
        if (callBack_) callBack_(chosen);
        close();
    });
}

void AllianceSelectBadgeDialog::fastTick(double) {
    if (!isChangeMode()) return;
    const bool isShort = gemsShort();
    // The values 1 and 2 stand for short and not short, so the label is recoloured when that state
    // flips and not on each gem change. At a price of 100, going from 99 to 100 gems turns it
    // white, while going from 99 to 50 does nothing. The price text itself is written only in
    // `initTabView`.
    onValueChange("modPicNeedGemColor", isShort ? 1 : 2, [this, isShort] { recolourPrice(isShort); });
}

void AllianceSelectBadgeDialog::recolourPrice(bool isShort) {
    auto* label = field<engine::Label>("labelNeedGem");
    // Until the common config is loaded, or when it lacks the colour, the label keeps the colour
    // it has.
    if (!label || !commonCfg::isLoaded()) return;
    if (auto colour = commonCfg::instance().colour(isShort ? "colorRed" : "colorWhite"))
        label->setColor({colour->r, colour->g, colour->b});
}
