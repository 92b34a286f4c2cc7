/*
 * Adds the camp battle's own red points and schedule question to the shared map table of `WarMap`.
 * An update fills the base table first, compares its logs and events with the signs remembered in
 * `Misc`, and finally records the start times. The signs are what separates news from things
 * already counted, so the order of reading and writing them matters.
 */
#include "app/models/CountryBattle.h"

#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/config/gameConfig/countryMapBaseCfg.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

namespace {
// Seven days in seconds, 7 * 86400.
constexpr double kWeek = 604800;
}

CountryBattle& CountryBattle::instance() {
    static CountryBattle map;
    return map;
}

CountryBattle::CountryBattle()
    : WarMap({.mapBase = &countryMapBaseCfg::table,
              .storagePrefix = "countryBattle_activest",
              .timesAheadCount = false}) {}

void CountryBattle::update(const nlohmann::json& part) {
    if (!part.is_object()) return;
    // Must come first: the map info read below is what this call stores.
    WarMap::update(part);
    Misc& misc = Misc::instance();
    const double now = static_cast<double>(ModelServices::serverTime());
    // A sign of 0 means none was set yet. Starting it at the current time keeps logs from before
    // this moment from lighting the badge.
    if (misc.getRedTipCountryBattleLogSign() == 0) misc.setRedTipCountryBattleLogSign(now);
    const nlohmann::json& info = getMapInfo();
    if (const nlohmann::json& mine = engine::member(info, "myinfo"); mine.is_object()) {
        const nlohmann::json& logs = engine::member(mine, "logs");
        if (logs.is_array() && !logs.empty()) {
            const auto time = engine::numberOf(listAt(listAt(logs, 1), 7));
            // Only the first log's time is compared. When it is not newer, the badge keeps its
            // state; it is turned off here only when there are no logs.
            if (time && *time > misc.getRedTipCountryBattleLogSign())
                ModelServices::redPoint(kBattleLogRedPoint, true);
        } else {
            ModelServices::redPoint(kBattleLogRedPoint, false);
        }
    }
    const nlohmann::json& events = engine::member(info, "event");
    if (events.is_object() && !events.empty()) {
        const double count = static_cast<double>(events.size());
        // The old count is read before it is overwritten, otherwise a rise could not be seen. With
        // a sign of 2 and 3 events the badge lights; a further update with 3 events leaves it as
        // it is.
        const double sign = misc.getRedTipCountryEventSign();
        misc.setRedTipCountryEventSign(count);
        if (sign == 0 || sign < count) ModelServices::redPoint(kEventRedPoint, true);
    } else {
        ModelServices::redPoint(kEventRedPoint, false);
    }
    recordStartTimes();
}

long long CountryBattle::getMyCountry() const {
    return Player::instance().country();
}

std::optional<double> CountryBattle::getLastActiveStartTime() const {
    const std::vector<double> starts = startTimes();
    if (starts.empty()) return std::nullopt;
    const double length = engine::numberOr(countryMapActiveCfg::get("activelast"), 0);
    const double now = static_cast<double>(ModelServices::serverTime());
    // Until the week's first battle has ended, the latest finished one is last week's final
    // battle.
    if (now < starts.front() + length) return starts.back() - kWeek;
    // A battle still running does not count. With starts at 100000, 300000 and 500000 and a length
    // of 3600, the time 302000 is before 303600, so the answer is 100000. This relies on the
    // starts being in rising order.
    for (std::size_t i = 1; i < starts.size(); ++i)
        if (now < starts[i] + length) return starts[i - 1];
    return starts.back();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "CountryBattle",
    .dataKey = "countrybattle",
    .update = [](const nlohmann::json& part) { CountryBattle::instance().update(part); },
    .clear = [] { CountryBattle::instance().clear(); },
    .reads = {"Misc", "Player"},
});
const engine::ResetRegistry::Entry kReset{"CountryBattle", engine::ResetRegistry::Layer::Game,
                                          [] { CountryBattle::instance().resetForProcess(); }};
}  // namespace
