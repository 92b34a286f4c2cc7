#include "app/app/LocalPushPlan.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "app/app/ClassRegistration.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// The first time after `now` at which the daily time `secondsAfterMidnight` comes round, as a delay.
double dailyDelay(double now, double secondsAfterMidnight) {
    double first = static_cast<double>(get0ClockTs(now)) + secondsAfterMidnight;
    if (first < now) first += LocalPushPlan::kDay;
    return first - now;
}

// The daily times of a kind, or nothing (with a log line) when the table lacks one of them.
std::optional<std::vector<double>> dailyTimes(const std::vector<const char*>& fields) {
    std::vector<double> times;
    for (const char* field : fields) {
        const auto& value = gameCfg::get(field);
        if (!value.is_number()) {
            engine::log("reminders: gameCfg has no time ", field, "; those reminders are left out");
            return std::nullopt;
        }
        times.push_back(value.get<double>());
    }
    return times;
}

// Ten days of reminders at each daily time, the times of one day side by side.
void addDaily(std::vector<LocalNotification>& plan, double now, const std::vector<const char*>& fields,
              const std::string& key, const std::string& textPrefix) {
    auto times = dailyTimes(fields);
    if (!times) return;
    std::vector<double> delays;
    for (double time : *times)
        delays.push_back(dailyDelay(now, time));
    for (int day = 0; day < LocalPushPlan::kRepeats; ++day)
        for (double delay : delays)
            plan.push_back({delay + LocalPushPlan::kDay * day, LocalNotification::kTag,
                            getlocal(textPrefix + std::to_string(getRandomInt(1, 4))), key});
}

bool switchedOn(const std::string& key, const std::string& fallback) {
    return engine::KeyValueStore::current().getString(key, fallback) == "1";
}

// Whether the country battle of `levelKey` is open to the highest level this device has seen.
bool unlocked(const char* levelKey) {
    auto needLevel = bigSwitchCfg::needLevel(levelKey);
    auto maxLevel = engine::KeyValueStore::current().getInteger("maxPlayerLevel", 0);
    return needLevel && *needLevel <= static_cast<double>(maxLevel);
}

// Ten weekly reminders before each stored start that lies more than the lead ahead of the server clock.
void addStarts(std::vector<LocalNotification>& plan, const std::string& listKey, double serverTime) {
    auto& store = engine::KeyValueStore::current();
    long long count = store.getInteger(listKey + "_count", 0);
    std::string text = getlocal("push_message_countryBattle");
    for (long long n = 1; n <= count; ++n) {
        auto start = static_cast<double>(store.getInteger(listKey + std::to_string(n), 0));
        double lead = start - serverTime - LocalPushPlan::kCountryBattleLead;
        if (lead <= 0) continue;
        for (int week = 0; week < LocalPushPlan::kRepeats; ++week)
            plan.push_back(
                {lead + LocalPushPlan::kWeek * week, LocalNotification::kTag, text, "countryBattle"});
    }
}

}  // namespace

nlohmann::json LocalNotification::record() const {
    return {{"fireDate", fireDate}, {"tag", tag}, {"msg", msg}, {"key", key}};
}

std::vector<LocalNotification> LocalPushPlan::make(double now, double serverTime) {
    std::vector<LocalNotification> plan;
    const auto& registry = ClassRegistration::instance();
    if (!registry.isBound("getlocal")) return plan;

    if (registry.isBound(gameCfg::tableName)) {
        if (switchedOn("push_key_oil", "1"))
            addDaily(plan, now, {"pushMessageTimeOil1", "pushMessageTimeOil2"}, "oil", "push_message_oil_");
        if (switchedOn("push_key_arena", "0"))
            addDaily(plan, now, {"pushMessageTimeArena1"}, "arena", "push_message_arena_");
    }

    if (!registry.isBound(bigSwitchCfg::tableName) || !switchedOn("push_key_countryBattle", "1")) return plan;
    // The server clock is above 0 only once the central object has heard from the server.
    bool clockKnown = serverTime > 0;
    if (clockKnown && switchedOn("countryBattle_g_fun", "0") && unlocked("serverBattleNeedLevel"))
        addStarts(plan, "countryBattle_g_activest", serverTime);
    if (clockKnown && switchedOn("countryBattle_fun", "0") && unlocked("countryBattleNeedLevel"))
        addStarts(plan, "countryBattle_activest", serverTime);
    return plan;
}
