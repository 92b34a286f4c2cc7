/*
 * Drives the panel from the server clock. On each tick the two time functions compare that clock
 * with the start times held by CountryBattle, and fastTick picks from their results whether the
 * standings, the notice or nothing is shown. The standings are written by a static function that
 * takes the panel as an argument, so another panel with the same label names can use it too.
 */
#include "app/ui/countryBattle/CountryBattleActiveUi.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/CountryBattle.h"
#include "app/network/base.h"
#include "app/ui/countryBattle/CountryBattleTopUi.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, CountryBattleActiveUi);

namespace {

constexpr std::size_t kWindows = 3;

// s1, s2 and s3; none without start times.
std::vector<double> windowStarts() {
    std::vector<double> starts = CountryBattle::instance().startTimes();
    if (starts.empty()) return starts;
    // Exactly three entries leave here: later starts are cut off, missing ones become 0.
    starts.resize(kWindows, 0);
    return starts;
}

}  // namespace

CountryBattleActiveUi::CountryBattleActiveUi() : BaseUi(uiPath("countryBattle", "CountryBattleActiveUi")) {
    FLEET_HANDLERS(CountryBattleActiveUi, countryAactiveButtonClick);
}

std::optional<std::string> CountryBattleActiveUi::overTime() {
    const double last = engine::numberOr(countryMapActiveCfg::get("activelast"), 0);
    const double now = base().serverTime;
    // The first window that holds wins. With a start of 10000, an activelast of 3600 and a clock
    // of 12000, the text is made from 10000 + 3600 - 12000 = 1600 seconds.
    for (double start : windowStarts())
        if (CountryBattleUtil::windowHolds(start, last, now, true)) return formatSecond(start + last - now);
    return std::nullopt;
}

std::optional<std::string> CountryBattleActiveUi::ShowTime() {
    const double now = base().serverTime;
    // The lead time is tested as a window of its own that begins 600 s early and lasts 600 s: for
    // a start of 10000 it holds from 9400 to 10000, and at 9700 the text is made from 300 seconds.
    for (double start : windowStarts())
        if (CountryBattleUtil::windowHolds(start - kLeadSeconds, kLeadSeconds, now, true))
            return formatSecond(start - now);
    return std::nullopt;
}

void CountryBattleActiveUi::fillStandings(BaseUi& panel, const nlohmann::json& standings,
                                          const std::string& nodeFormat) {
    // A panel may lack some of the six labels; those are skipped.
    const auto set = [&panel](const std::string& label, const std::string& text) {
        if (panel.findField(label)) panel.setStringForLabel(label, text);
    };
    if (!standings.is_array() || standings.empty()) {
        for (int camp = 1; camp <= kCamps; ++camp) {
            set("resFontLable" + std::to_string(camp), kNoStanding);
            set("NodeNumberLable" + std::to_string(camp), kNoStanding);
        }
        return;
    }
    for (const auto& entry : standings) {
        const long long camp = engine::wholeOr(listAt(entry, 3), 0, "camp");
        // The camp number becomes part of the label name, so an entry outside 1 to 3 has no label
        // to go to and is dropped.
        if (camp < 1 || camp > kCamps) continue;
        const std::string nodes = engine::valueText(listAt(entry, 2));
        set("resFontLable" + std::to_string(camp), engine::valueText(listAt(entry, 1)));
        set("NodeNumberLable" + std::to_string(camp),
            nodeFormat.empty() ? nodes : getlocal(nodeFormat, {nodes}));
    }
}

void CountryBattleActiveUi::init() {
    BaseUi::init();
    // Hidden until a tick finds a battle or a lead time to show.
    setShown(findField("bigPanel"), false);
}

void CountryBattleActiveUi::bindLocalString() {
    setLocalStringForLabel("cuntryActiveLable", "countryBattleActive_campInfo");
    setLocalStringForLabel("activeTitle", "CBactiveTitleFont");
    setLocalStringForLabel("TimeLable", "TimeLableFont");
    setLocalStringForLabel("resCaptionLable", "countryBattleActive_resources");
    setLocalStringForLabel("nodeCaptionLable", "countryBattleActive_strongholds");
}

void CountryBattleActiveUi::bindUiEvent() {
    // The box takes the taps on it, so none reaches the map beneath.
    if (auto* box = dynamic_cast<engine::Widget*>(findField("backGround"))) {
        box->setTouchEnabled(true);
        box->setSwallowTouches(true);
    }
}

void CountryBattleActiveUi::countryAactiveButtonClick() {
    // The box counts as open at first, so the first tap folds it in.
    showInfo_ = !showInfo_;
    setShown(findField("backGround"), showInfo_);
}

void CountryBattleActiveUi::fastTick(double dt) {
    BaseUi::fastTick(dt);
    const auto left = overTime();
    const auto toStart = ShowTime();
    if (CountryBattleTopUi::checkActiveIsOpen()) {
        // While the battle is open but no window runs, the panels stay as the last tick left them.
        if (!left) return;
        setShown(findField("bigPanel"), true);
        setShown(findField("activePanel"), true);
        setShown(findField("showInfoPanel"), false);
        fillStandings(*this, CountryBattle::instance().getActive(), "");
        setStringForLabel("timeNumber", *left);
    } else if (!toStart && !left) {
        setShown(findField("bigPanel"), false);
        setShown(findField("showInfoPanel"), false);
    } else if (toStart) {
        // Both phases share timeNumber, so the branch also swaps the two inner panels to match the
        // time it writes.
        setShown(findField("bigPanel"), true);
        setShown(findField("activePanel"), false);
        setShown(findField("showInfoPanel"), true);
        setLocalStringForLabel("showInfoLable", "showInfoLableFont");
        setStringForLabel("timeNumber", *toStart);
    }
}
