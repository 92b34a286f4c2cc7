/*
 * Takes a tap on a feature entry through its gate or the player's state, where it has one, and
 * then opens a dialog at once or after the server has accepted a request. The two timed entries
 * share openContest as their last step; countryBattle sends the same request itself, as it opens
 * the hub without a tab and then runs a callback.
 */
#include "app/ui/mainUi/MainUiEntries.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/models/Alliance.h"
#include "app/models/FeatureGate.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/mainUi/MainBottomUi.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "engine/core/JsonRead.h"

namespace MainUiEntries {

namespace {

// The tab is the dialog's single argument: 1 from campBattle, 2 from peakWar.
void openContest(GameRequests& requests, int tab) {
    requests.getmapindex(onSuccess(
        [tab](const nlohmann::json&) { SceneDialogs::open("ContestDialog", nlohmann::json::array({tab})); }));
}

}  // namespace

void campBattle(GameRequests requests) {
    const GateResult result = FeatureGate::check(MainBottomUi::countryBattleGate(false));
    if (result.outcome == GateResult::Outcome::Closed || result.outcome == GateResult::Outcome::SwitchOff) {
        CommonDialogTool::tips(getlocal("unopened"));
        return;
    }
    // An outcome that is neither closed, switched off nor open, such as a level too low, gets the
    // dialog instead of the toast.
    if (result.open())
        openContest(requests, 1);
    else
        SceneDialogs::open("CountryBattleNotOpenDialog");
}

void peakWar(GameRequests requests) {
    // A gate that is not open ends the tap silently, with no toast, dialog or request.
    if (!FeatureGate::check({.levelKey = "serverBattleNeedLevel", .absentLevel = 0}).open()) return;
    openContest(requests, 2);
}

void countryBattle(GameRequests requests, const std::function<void()>& opened) {
    const GateResult gate = FeatureGate::check(MainBottomUi::countryBattleGate(true));
    switch (gate.outcome) {
        case GateResult::Outcome::Closed:
        case GateResult::Outcome::SwitchOff:
            CommonDialogTool::tips(getlocal("unopened"));
            return;
        case GateResult::Outcome::BelowLevel:
            SceneDialogs::open("CountryBattleNotOpenDialog");
            return;
        case GateResult::Outcome::Open:
            break;
    }
    // An open gate is not enough: this second check can still turn the player away, before
    // anything is sent.
    if (!MainBottomUi::checkCounterIsOpen()) {
        SceneDialogs::open("CountryBattleNotOpenDialog");
        return;
    }
    // The callback is copied into the handler, because the reply may come after this function has
    // returned and the caller's reference has ended.
    requests.getmapindex(onSuccess([opened](const nlohmann::json&) {
        SceneDialogs::open("ContestDialog");
        if (opened) opened();
    }));
}

void openAlliance() {
    if (Alliance::instance().getAlianceMe().empty())
        SceneDialogs::open("AllianceJoinDialog");
    else
        SceneDialogs::open("AllianceMyAllianceDialog");
    // Counted whichever of the two dialogs was opened.
    mainUiClickCount(11);
}

void arena(GameRequests requests) {
    requests.getranksection(nlohmann::json::object(), onSuccess([](const nlohmann::json&) {
                                SceneDialogs::open("ArenaDialog");
                                setNextUserLead();
                            }));
    // Stands outside the success handler, so a request that the server refuses is counted too,
    // while the dialog and the tutorial step wait for an accepted reply.
    mainUiClickCount(10);
}

}  // namespace MainUiEntries
