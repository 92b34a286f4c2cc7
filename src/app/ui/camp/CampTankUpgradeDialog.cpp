/*
 * Runs the ship upgrade dialog: the buttons pass the shown ship to CampController, and each
 * success it reports comes back through upgraded(), which redraws the page and tells the opener.
 * autoUpgradeType decides whether the automatic button makes one request, makes one request
 * followed by a row of toasts, or toggles a repeating run. isAutoUpgrading_ marks a running toggle
 * or toast row, and onExit uses it to end either one.
 */
#include "app/ui/camp/CampTankUpgradeDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankBigUi.h"
#include "app/ui/camp/CampTankUpgradePageUi.h"
#include "app/ui/camp/controller/CampController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"

namespace {

// Shared by the class registrar and the command line opener, so both build the dialog with the
// same arguments.
std::shared_ptr<BaseUi> makeDialog(std::string tankId, bool isLineup,
                                   CampTankGrowthDialog::GrowthCallback callback) {
    return BaseUi::make<CampTankUpgradeDialog>(std::move(tankId), isLineup, std::move(callback));
}
const engine::ClassRegistrar<BaseUi, CampTankUpgradeDialog> registrar{"CampTankUpgradeDialog", &makeDialog};
// The ship is an instance id, a text on the command line; 1 pages through the line-up.
const DevOpener devOpener{
    "CampTankUpgradeDialog",
    {.arguments = {{"tankId", DevOpener::Kind::Text}, {"isLineup", DevOpener::Kind::Number, true}},
     .sample = "2001",
     .make = [](const nlohmann::json& args) {
         // Arguments count from 1. Leaving out isLineup gives 0, which is no line-up paging.
         return makeDialog(engine::valueText(listAt(args, 1)),
                           engine::wholeOr(listAt(args, 2), 0, "isLineup") == 1, {});
     }}};

constexpr const char* kAutoUpgradeNeedLevel = "tankAutoUpgradeNeedLevel";
constexpr long long kDefaultAutoUpgradeNeedLevel = 30;

long long autoShipUp(long long vip) {
    // A VIP row without the entry reads as 0, which grants nothing.
    return engine::wholeOr(engine::member(vipCfg::row(vip), "autoShipUp"), 0, "autoShipUp");
}

}  // namespace

CampTankUpgradeDialog::CampTankUpgradeDialog(std::string tankId, bool isLineup,
                                             GrowthCallback upgradeCallBack)
    : CampTankGrowthDialog(uiPath("camp", "CampTankUpgradeDialog"), std::move(tankId), isLineup,
                           std::move(upgradeCallBack)) {
    FLEET_HANDLERS(CampTankUpgradeDialog, upgradeButtonClick, autoUpgradeButtonClick);
}

void CampTankUpgradeDialog::init() {
    CampTankGrowthDialog::init();
    // The title and background are set just when the frame is of this type; any other frame is
    // left as it is.
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) {
        frame->setTitle(getlocal("camp_tank_upgrade_title"));
        frame->setBackGroundVisible(true);
    }
    setLocalStringForButton("upgradeButton", "upgrade");
    setLocalStringForButton("autoUpgradeButton", "autoUpgrade");
    createPager();
    if (auto* arrows = field("leftRightArrowPanel")) arrows->setLocalZOrder(2);
}

std::shared_ptr<BaseUi> CampTankUpgradeDialog::newPage() {
    return BaseUi::make<CampTankUpgradePageUi>();
}

void CampTankUpgradeDialog::showOnPage(BaseUi& page, const std::string& tankId) {
    if (auto* upgrade = dynamic_cast<CampTankUpgradePageUi*>(&page)) upgrade->updateView(tankId);
}

CampTankUpgradePageUi* CampTankUpgradeDialog::page() const {
    // Null when the current part is not an upgrade page, so callers have to test the result.
    return dynamic_cast<CampTankUpgradePageUi*>(curPartView());
}

// Runs after the models have taken in the reply, so loadTankInfo draws the new level. The opener
// is told and the paging lock refreshed even when no page is there to redraw.
void CampTankUpgradeDialog::upgraded() {
    if (auto* shown = page()) {
        if (auto* card = shown->card()) card->playAnim();
        shown->loadTankInfo();
    }
    callBack();
    refreshPagingLock();
}

void CampTankUpgradeDialog::upgradeButtonClick() {
    // The tutorial step moves on with the press itself, before the controller has checked level or
    // gold.
    setNextUserLead();
    CampController::instance().tankUpgrade(engine::Lifetime::of(weak_from_this()), tankId(), false, {},
                                           [this] { upgraded(); });
}

// One of two things is enough: a VIP level with autoShipUp, or the open level gate. Otherwise the
// table is searched for a VIP level to name in the toast, next to the level the gate asks for.
bool CampTankUpgradeDialog::mayUpgradeAutomatically() const {
    const long long vip = Player::instance().vip();
    const GateResult gate =
        FeatureGate::check({.levelKey = kAutoUpgradeNeedLevel, .absentLevel = kDefaultAutoUpgradeNeedLevel});
    if (autoShipUp(vip) != 0 || gate.open()) return true;
    const double needLevel = gate.needLevel;
    long long lowest = 0;
    // Goes upward and stops at the first match, so the toast names the lowest such VIP level; it
    // stays 0 if there is none.
    for (long long each = 1; each <= vipCfg::highestLevel(); ++each)
        if (autoShipUp(each) == 1) {
            lowest = each;
            break;
        }
    CommonDialogTool::tips(getlocal("autoUpgradeConditionVipAndLevel", {needLevel, lowest}));
    return false;
}

void CampTankUpgradeDialog::autoUpgradeButtonClick() {
    // Stopping comes before the permission check, so a run can be ended whatever the gate says.
    // The controller's stop does not call the stop callback, which is why the flag and title are
    // put back here.
    if (autoUpgradeType == 2 && isAutoUpgrading_) {
        isAutoUpgrading_ = false;
        CampController::instance().stopAutoTankUpgrade();
        setAutoTitle("autoUpgrade");
        return;
    }
    if (!mayUpgradeAutomatically()) return;
    const engine::Lifetime lifetime = engine::Lifetime::of(weak_from_this());
    if (autoUpgradeType == 2) {
        // Set before the call, because the controller may refuse at once and run the stop callback
        // before tankUpgrade returns. Setting the flag afterwards would leave it on with nothing
        // running.
        isAutoUpgrading_ = true;
        setAutoTitle("cancel");
        CampController::instance().tankUpgrade(
            lifetime, tankId(), true,
            [this] {
                isAutoUpgrading_ = false;
                setAutoTitle("autoUpgrade");
            },
            [this] { upgraded(); });
        return;
    }
    CampController::instance().tankUpgradeAuto(lifetime, tankId(), [this](long long addlevel) {
        upgraded();
        if (autoUpgradeType != 1) return;
        const nlohmann::json* ship = Tank::instance().getTankById(tankId());
        if (!ship) return;
        isAutoUpgrading_ = true;
        // The ship already has its new level here, so the gain is taken off to get the starting
        // point. A ship now at 13 after a gain of 3 starts from 10 and gets toasts for 11, 12 and
        // 13.
        currentShowLevel_ = engine::wholeOr(engine::member(*ship, "level"), 0, "level") - addlevel;
        showNextLevel();
    });
}

void CampTankUpgradeDialog::showNextLevel() {
    // The timer that led here has fired, so its id is cleared; onExit must not cancel a timer that
    // is done.
    autoUpgradeHandler_ = 0;
    const nlohmann::json* ship = Tank::instance().getTankById(tankId());
    const long long level = ship ? engine::wholeOr(engine::member(*ship, "level"), 0, "level") : 0;
    if (!isAutoUpgrading_ || level <= currentShowLevel_) {
        isAutoUpgrading_ = false;
        return;
    }
    ++currentShowLevel_;
    CommonDialogTool::tips(getlocal("upgrade_success"));
    // Ends with the last toast and sets no further timer. With a gain of 3 there are three toasts
    // and two waits.
    if (level <= currentShowLevel_) {
        isAutoUpgrading_ = false;
        return;
    }
    autoUpgradeHandler_ = after(kLevelToastSeconds, [this] { showNextLevel(); });
}

void CampTankUpgradeDialog::setAutoTitle(const char* key) {
    setLocalStringForButton("autoUpgradeButton", key);
}

void CampTankUpgradeDialog::onExit() {
    CampTankGrowthDialog::onExit();
    // In mode 3 the flag is not raised, so there is nothing to end. Mode 1 may have a toast timer
    // pending, and mode 2 a run in the controller that would go on upgrading after the dialog has
    // left.
    if (!isAutoUpgrading_) return;
    isAutoUpgrading_ = false;
    if (autoUpgradeHandler_ != 0) {
        unschedule(autoUpgradeHandler_);
        autoUpgradeHandler_ = 0;
    }
    if (autoUpgradeType == 2) CampController::instance().stopAutoTankUpgrade();
}
