/*
 * Drives the peak war's countdown through its states, with fastTick as the motor: each frame it
 * works out the seconds left, rewrites the label when they change, and moves from Counting to
 * Waiting once the war has ended. Entering Waiting asks for the map, and tick repeats the request
 * until a result shows up in Misc, where fastTick picks it up, clears it and opens the settlement.
 * The static time functions depend only on the server time, the start times and the configured
 * length, so other screens can call them without a panel.
 */
#include "app/ui/countryBattle/CountryBattleCountdownUi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/ServerBattle.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/countryBattle/CountryBattleMapLook.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CountryBattleCountdownUi);

namespace {
constexpr int kPeakWar = 2;
constexpr const char* kSettlement = "ServerBattleBalanceDialog";

double activeLast() {
    return engine::numberOr(globalCountryMapActiveCfg::get("activelast"), 0);
}
}  // namespace

// The state stays Inert when the controller shows war 1, so the controller's countryType has to be
// set before this panel is built.
CountryBattleCountdownUi::CountryBattleCountdownUi()
    : BaseUi(uiPath("countryBattle", "CountryBattleCountdownUi")) {
    if (CountryBattleController::instance().countryType == 1) return;
    state_ = State::Counting;
}

double CountryBattleCountdownUi::checkPeakWarTime(bool entrance) {
    const auto starts = ServerBattle::instance().startTimes();
    const double last = activeLast();
    const double now = base().serverTime;
    // With a start of 1000, a length of 1800 and a server time of 1300, the running mode gives
    // 1000 + 1800 - 1300 = 1500.
    if (!entrance) {
        if (starts.empty()) return -1;
        for (double start : starts)
            if (CountryBattleUtil::windowHolds(start, last, now, true))
                return std::max(0.0, start + last - now);
        return 0;
    }
    for (double start : starts) {
        // The running window is tested before the lead window because both hold in the start
        // second, and 0 has to win there. For a start of 5000 the lead window begins at 4400, so a
        // server time of 4600 gives 400.
        if (CountryBattleUtil::windowHolds(start, last, now, true)) return 0;
        if (CountryBattleUtil::windowHolds(start - kLeadSeconds, kLeadSeconds, now, true)) return start - now;
    }
    return -1;
}

std::string CountryBattleCountdownUi::minutesAndSeconds(double seconds) {
    // Fractions are dropped, not rounded: 3725.9 becomes 3725 and shows as 62:05.
    const long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

void CountryBattleCountdownUi::bindLocalString() {
    setLocalStringForLabel("txtCurrentCamp", "loe_current_country");
    // The caption the layout names, until the first refresh adds the time left (none comes in a camp war).
    setLocalStringForLabel("txtEndTime", "loe_to_end_time");
    setStringForLabel(
        "txtHarvest",
        getlocal("loe_harvest_countdown", {LocalValue(globalCountryMapActiveCfg::get("activeGrowTime")),
                                           LocalValue(globalCountryMapActiveCfg::get("activeGrowValue"))}));
    initLoading();
}

void CountryBattleCountdownUi::initLoading() {
    // Without the player's own entry in the map information, the camp icon and title keep what the
    // layout gave them.
    const nlohmann::json& myinfo = engine::member(ServerBattle::instance().getMapInfo(), "myinfo");
    if (!myinfo.is_object()) return;
    const nlohmann::json& camp = engine::member(myinfo, "country");
    loadTextureForSprite(field<engine::Sprite>("spCamp"), Player::instance().getCampIcon(camp));
    if (auto* title = field<engine::Label>("txtCampTitle")) {
        const long long id = countryBattleLook::whole(camp);
        title->setString(getlocal("country_name" + std::to_string(id)));
        const engine::Color3B colour = countryBattleLook::markColour(id);
        title->setTextColor({colour.r, colour.g, colour.b, 255});
    }
}

bool CountryBattleCountdownUi::resultPending(const nlohmann::json& result) {
    // Null and the empty string both mean that no result is there; a value of another kind counts
    // as one.
    if (result.is_null()) return false;
    return !(result.is_string() && result.get<std::string>().empty());
}

bool CountryBattleCountdownUi::warEndedLately() {
    const double last = activeLast();
    const double now = base().serverTime;
    // For a start of 1000 and a length of 1800 this window runs from 2800 to 3400.
    for (double start : ServerBattle::instance().startTimes())
        if (CountryBattleUtil::windowHolds(start + last, kResultWindow, now, true)) return true;
    return false;
}

void CountryBattleCountdownUi::askForMap() {
    // The count is never reset, so the limit covers the panel's whole life.
    if (asks_ >= kMostAsks) return;
    ++asks_;
    CountryBattleController::instance().getMapInfo(kPeakWar);
}

void CountryBattleCountdownUi::fastTick(double dt) {
    BaseUi::fastTick(dt);
    if (state_ == State::Inert || state_ == State::Done) return;
    if (CountryBattleController::instance().countryType == 1) return;
    // The -1 for missing start times is shown as 0 too, which is why reaching 0 alone doesn't
    // prove that a war has ended.
    const double left = std::max(0.0, checkPeakWarTime());
    if (!shownTime_ || *shownTime_ != left) {
        // Must be read before shownTime_ is overwritten. On the first frame it is false, so a
        // panel that opens at 0 starts waiting only if warEndedLately agrees.
        const bool countedDown = shownTime_ && *shownTime_ > 0;
        shownTime_ = left;
        setStringForLabel("txtEndTime", getlocal("loe_to_end_time") + ": " + minutesAndSeconds(left));
        if (left == 0 && state_ == State::Counting && (countedDown || warEndedLately())) {
            state_ = State::Waiting;
            askForMap();
        }
    }
    const nlohmann::json& result = Misc::instance().getSwitchPeakWarResult();
    const std::string seen = result.dump();
    // The result is compared as text with the one last seen, so an unchanged value isn't judged
    // again each frame.
    if (seenResult_ && *seenResult_ == seen) return;
    seenResult_ = seen;
    if (!resultPending(result)) return;
    stopTick();
    // Clearing the stored result and entering Done come before the settlement opens, so a later
    // frame can't open it again.
    Misc::instance().setSwitchPeakWarResult("");
    state_ = State::Done;
    SceneDialogs::open(kSettlement);
}

void CountryBattleCountdownUi::tick(double dt) {
    BaseUi::tick(dt);
    if (state_ != State::Waiting) return;
    if (CountryBattleController::instance().countryType == 1) return;
    // A result already there needs no further request; fastTick will open it.
    if (resultPending(Misc::instance().getSwitchPeakWarResult())) return;
    askForMap();
}
