/*
 * Runs the dialog that raises a part's level, by one step or by an automatic run. The paging hooks
 * make a page and fill it with a part; the buttons send the current part to the camp controller,
 * whose callbacks redraw the page or show toasts. The automatic button first has to pass a VIP or
 * player level gate, then takes one of three paths by `autoUpgradeType`. `isAutoUpgrading_` links
 * the paths: it marks a repeated run or a toast series in progress, decides what a second press
 * does and tells `onExit` whether there is something to stop.
 */
#include "app/ui/camp/CampPartUpgradeDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/FeatureGate.h"
#include "app/models/PartRecords.h"
#include "app/models/Player.h"
#include "app/models/TankPart.h"
#include "app/ui/camp/CampPartUpgradePageUi.h"
#include "app/ui/camp/controller/CampController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"

namespace {

std::shared_ptr<BaseUi> makeDialog(std::string partId, CampPartText::Paging fromType,
                                   CampPartGrowthDialog::ChangeCallback callback) {
    return BaseUi::make<CampPartUpgradeDialog>(std::move(partId), fromType, std::move(callback));
}
const engine::ClassRegistrar<BaseUi, CampPartUpgradeDialog> registrar{"CampPartUpgradeDialog", &makeDialog};
const DevOpener devOpener{
    "CampPartUpgradeDialog",
    {.arguments = {{"partId", DevOpener::Kind::Text}, {"fromType", DevOpener::Kind::Number, true}},
     .sample = "9001",
     .make = [](const nlohmann::json& args) {
         // Arguments count from 1 here, the part first and the paging second. Just the number 2
         // selects the wearer's slots; an absent value falls back to 1 and pages through all
         // parts.
         const bool slots = engine::wholeOr(listAt(args, 2), 1, "fromType") == 2;
         return makeDialog(engine::valueText(listAt(args, 1)),
                           slots ? CampPartText::Paging::WearerSlots : CampPartText::Paging::AllParts, {});
     }}};

constexpr const char* kAutoUpgradeNeedLevel = "partAutoUpgradeNeedLevel";
constexpr long long kDefaultAutoUpgradeNeedLevel = 35;
// Used for the wording of the refusal toast alone: the gate itself accepts any `autoPartUp` other
// than 0.
constexpr long long kAutoPartUpOpen = 2;

// A VIP level without a row or without the field counts as 0, which leaves the decision to the
// player's level.
long long autoPartUp(long long vip) {
    return engine::wholeOr(engine::member(vipCfg::row(vip), "autoPartUp"), 0, "autoPartUp");
}

// Reads the model afresh at each call, so the same call gives the old level before a request and
// the new one once the model has been updated.
long long partLevel(const std::string& partId) {
    return static_cast<long long>(PartRecords::level(TankPart::instance().getPartByPartId(partId)));
}

}  // namespace

CampPartUpgradeDialog::CampPartUpgradeDialog(std::string partId, CampPartText::Paging fromType,
                                             ChangeCallback changeCallback)
    : CampPartGrowthDialog(uiPath("camp", "CampPartUpgradeDialog"), std::move(partId), fromType,
                           std::move(changeCallback)) {
    FLEET_HANDLERS(CampPartUpgradeDialog, upgradeButtonClick, autoUpgradeButtonClick);
}

void CampPartUpgradeDialog::init() {
    CampPartGrowthDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("battle_strong1"));
    setLocalStringForButton("upgradeButton", "upgrade");
    setLocalStringForButton("autoUpgradeButton", "autoUpgrade");
    setTouchCloseEnable(false);
    createPagesAndArrows();
}

std::shared_ptr<BaseUi> CampPartUpgradeDialog::newPage() {
    return BaseUi::make<CampPartUpgradePageUi>();
}

void CampPartUpgradeDialog::showOnPage(BaseUi& page, const std::string& partId) {
    if (auto* upgrade = dynamic_cast<CampPartUpgradePageUi*>(&page)) upgrade->updateView(partId);
}

CampPartUpgradePageUi* CampPartUpgradeDialog::page() const {
    return dynamic_cast<CampPartUpgradePageUi*>(curPartView());
}

// The page is looked up when the callback runs, not when it is handed over, so the redraw goes to
// whichever page is current by then.
void CampPartUpgradeDialog::upgraded() {
    stepDone([this] {
        if (auto* shown = page()) shown->loadPartInfo();
    });
}

// The callback captures a bare `this`; the lifetime passed beside it is what ties the pending
// request to this dialog, so the two belong together.
void CampPartUpgradeDialog::upgradeButtonClick() {
    CampController::instance().partUpgrade(engine::Lifetime::of(weak_from_this()), partId(), false, {},
                                           [this] { upgraded(); });
}

bool CampPartUpgradeDialog::mayUpgradeAutomatically() const {
    const long long vip = Player::instance().vip();
    const GateResult gate =
        FeatureGate::check({.levelKey = kAutoUpgradeNeedLevel, .absentLevel = kDefaultAutoUpgradeNeedLevel});
    // Either condition is enough: a VIP level with a nonzero `autoPartUp` passes whatever the
    // player's level is.
    if (autoPartUp(vip) != 0 || gate.open()) return true;
    const double needLevel = gate.needLevel;
    std::optional<long long> vipLevel;
    // The scan ends at the first VIP number without a row, so the table has to run on from 1
    // without gaps. The last level holding 2 is the one named: with 2 at levels 5 and 6, the toast
    // says 6. If no level holds it, the text gets the player level alone.
    for (long long each = 1; vipCfg::row(each).is_object(); ++each)
        if (autoPartUp(each) == kAutoPartUpOpen) vipLevel = each;
    CommonDialogTool::tips(vipLevel ? getlocal("autoUpgradeConditionVipAndLevel", {needLevel, *vipLevel})
                                    : getlocal("autoUpgradeConditionVipAndLevel", {needLevel}));
    return false;
}

void CampPartUpgradeDialog::autoUpgradeButtonClick() {
    // Stopping comes before the gate check, so a run that has started can be cancelled without
    // passing the gate again.
    if (autoUpgradeType == 2 && isAutoUpgrading_) {
        isAutoUpgrading_ = false;
        CampController::instance().stopAutoPartUpgrade();
        setAutoTitle("autoUpgrade");
        return;
    }
    if (autoUpgradeType == 1 && isAutoUpgrading_) return;
    if (!mayUpgradeAutomatically()) return;
    const engine::Lifetime lifetime = engine::Lifetime::of(weak_from_this());
    if (autoUpgradeType == 2) {
        // The flag and the title change before the request goes out. A callback that ends the run
        // at once then has the last word, instead of being overwritten by these two lines.
        isAutoUpgrading_ = true;
        setAutoTitle("cancel");
        CampController::instance().partUpgrade(lifetime, partId(), true,
                                               [this] {
                                                   isAutoUpgrading_ = false;
                                                   setAutoTitle("autoUpgrade");
                                               },
                                               {});
        return;
    }
    if (autoUpgradeType == 1) {
        // Taken before the request, because the toasts count up from the old level while the reply
        // may find the model already raised.
        currentShowLevel_ = partLevel(partId());
        CampController::instance().partUpgradeAuto(lifetime, partId(),
                                                   [this](const std::vector<long long>& gains) {
                                                       isAutoUpgrading_ = true;
                                                       autoUpgradeUplevels_ = gains;
                                                       autoUpgradeUplevelsPoint_ = 0;
                                                       showNextGain();
                                                   });
        return;
    }
    // The remaining mode leaves `isAutoUpgrading_` untouched, so `onExit` has nothing to stop for
    // it. The list of gains is ignored: one toast and one redraw cover the whole jump.
    CampController::instance().partUpgradeAuto(lifetime, partId(), [this](const std::vector<long long>&) {
        CommonDialogTool::tips(getlocal("camp_lineup_partUpgrade_success"));
        upgraded();
    });
}

void CampPartUpgradeDialog::showNextGain() {
    // The timer that led here has fired, so its id is dropped; 0 means that none is pending.
    autoUpgradeHandler_ = 0;
    // An empty list of gains ends the series here, before anything is read from it.
    if (!isAutoUpgrading_ || autoUpgradeUplevelsPoint_ >= autoUpgradeUplevels_.size()) {
        isAutoUpgrading_ = false;
        return;
    }
    const long long gain = autoUpgradeUplevels_[autoUpgradeUplevelsPoint_++];
    currentShowLevel_ += gain;
    CommonDialogTool::tips(gain == 1 ? getlocal("upgrade_success")
                                     : getlocal("upgrade_success_bomb", {gain}));
    // Goes on while the model is ahead of the level announced and gains remain. From level 10 with
    // gains 1 and 3 and the model at 14, the first toast brings 11 and sets the timer; the second
    // brings 14 and ends the series.
    if (partLevel(partId()) > currentShowLevel_ && autoUpgradeUplevelsPoint_ < autoUpgradeUplevels_.size()) {
        autoUpgradeHandler_ = after(kStepToastSeconds, [this] { showNextGain(); });
        return;
    }
    isAutoUpgrading_ = false;
}

void CampPartUpgradeDialog::setAutoTitle(const char* key) {
    setLocalStringForButton("autoUpgradeButton", key);
}

// Mode 1 has just its own toast timer to cancel, as its request has been answered by the time the
// flag is set. Mode 2 has a run going on in the controller, which would outlast the dialog if it
// were not told to stop.
void CampPartUpgradeDialog::onExit() {
    CampPartGrowthDialog::onExit();
    if (!isAutoUpgrading_) return;
    isAutoUpgrading_ = false;
    if (autoUpgradeType == 1) {
        if (autoUpgradeHandler_ != 0) unschedule(autoUpgradeHandler_);
        autoUpgradeHandler_ = 0;
        return;
    }
    CampController::instance().stopAutoPartUpgrade();
}
