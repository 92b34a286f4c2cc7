/*
 * Keeps one activity panel up to date each frame for the camp battle and the peak war. The texts
 * and the refresh are static and work on whatever panel they are given, so this dialog passes
 * itself and another screen of the same layout can pass its own. Times and standings come from the
 * older panel's class and the two battle models; no state is kept here between frames.
 */
#include "app/ui/countryBattle/CountryBattleFeelingActiveUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/CountryBattle.h"
#include "app/models/ServerBattle.h"
#include "app/ui/countryBattle/CountryBattleActiveUi.h"
#include "app/ui/countryBattle/CountryBattleCountdownUi.h"
#include "app/ui/countryBattle/CountryBattleFeelingTopUi.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"

REGISTER_CLASS(BaseUi, CountryBattleFeelingActiveUi);
// The camp map first, as the war map holds it when its bar opens the dialog.
static const DevOpener devOpener{
    "CountryBattleFeelingActiveUi", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        // The dialog counts as ready only once the camp map has arrived.
        CountryBattleController::instance().getMapInfo(1, [ready] { ready(true); });
    }}};

namespace {
constexpr const char* kNodeFormat = "countryNumber_font";
}

CountryBattleFeelingActiveUi::CountryBattleFeelingActiveUi()
    : BaseDialog(uiPath("countryBattle", "CountryBattleFeelingActiveUi")) {
    setActionType(kPopAction);
}

// Forwarded so that both panels follow a single set of time rules.
std::optional<std::string> CountryBattleFeelingActiveUi::overTime() {
    return CountryBattleActiveUi::overTime();
}

std::optional<std::string> CountryBattleFeelingActiveUi::ShowTime() {
    return CountryBattleActiveUi::ShowTime();
}

void CountryBattleFeelingActiveUi::bindLocalString() {
    setPanelTexts(*this);
}

void CountryBattleFeelingActiveUi::setPanelTexts(BaseUi& panel) {
    panel.setLocalStringForLabel("titleLabel", "longMarch_campHegemony");
    panel.setLocalStringForLabel("activeTitle", "CBactiveTitleFont");
    panel.setLocalStringForLabel("TimeLable", "TimeLableFont");
}

void CountryBattleFeelingActiveUi::fastTick(double dt) {
    BaseDialog::fastTick(dt);
    refreshPanel(*this);
}

void CountryBattleFeelingActiveUi::refreshPanel(BaseUi& panel) {
    const auto left = overTime();
    const auto toStart = ShowTime();
    // The running battle is tested first, so its standings win over a notice for a coming one.
    // Without a time left the panel stays as it was.
    if (CountryBattleFeelingTopUi::checkActiveIsOpen()) {
        if (left) {
            setShown(panel.findField("activePanel"), true);
            setShown(panel.findField("showInfoPanel"), false);
            CountryBattleActiveUi::fillStandings(panel, CountryBattle::instance().getActive(), kNodeFormat);
            panel.setStringForLabel("timeNumber", *left);
        }
    } else if (!toStart && !left) {
        setShown(panel.findField("showInfoPanel"), false);
    } else if (toStart) {
        setShown(panel.findField("activePanel"), false);
        setShown(panel.findField("showInfoPanel"), true);
        panel.setLocalStringForLabel("showInfoLable", "showInfoLableFont");
        panel.setStringForLabel("timeNumber", *toStart);
    }
    // This comes last on purpose: a running peak war overwrites the panels, standings and time set
    // above. Both 0 and -1 mean that there is nothing to count down, so the camp battle's view
    // then stands.
    const double peak = CountryBattleCountdownUi::checkPeakWarTime();
    if (peak != 0 && peak != -1) {
        setShown(panel.findField("activePanel"), true);
        setShown(panel.findField("showInfoPanel"), false);
        CountryBattleActiveUi::fillStandings(panel, ServerBattle::instance().getActive(), kNodeFormat);
        panel.setStringForLabel("timeNumber", formatSecond(peak));
    }
}
