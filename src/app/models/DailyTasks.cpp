/*
 * Keeps the last daily-task reply and derives two things from it: the task keys in display order
 * and whether a reward is waiting. `update` replaces both records before it recomputes the badge,
 * so `hasClaimable` judges the new data and not the old.
 */
#include "app/models/DailyTasks.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "app/config/gameConfig/dailytaskCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

DailyTasks& DailyTasks::instance() {
    static DailyTasks tasks;
    return tasks;
}

void DailyTasks::update(const nlohmann::json& part) {
    dailyTasks_ = engine::objectOr(engine::member(part, "info"));
    dailyScore_ = engine::objectOr(engine::member(part, "score"));
    setredPointWithData();
}

void DailyTasks::clear() {
    dailyTasks_ = nlohmann::json::object();
    dailyScore_ = nlohmann::json::object();
}

std::vector<std::string> DailyTasks::getDailyTasksKeys() const {
    struct Keyed {
        double sortId;
        std::string key;
    };
    std::vector<Keyed> keyed;
    for (const auto& [key, entry] : dailyTasks_.items()) {
        // A key whose row has no numeric `sortId` sorts as infinity: with ids 20, 5 and none, the
        // order is 5, 20, none.
        const auto sortId = engine::numberOf(engine::member(dailytaskCfg::get(key), "sortId"));
        keyed.push_back({sortId.value_or(std::numeric_limits<double>::infinity()), key});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.sortId != b.sortId) return a.sortId < b.sortId;
        // Equal sort ids, infinity included, fall back to comparing the keys as text, so "10"
        // comes before "9".
        return a.key < b.key;
    });
    std::vector<std::string> keys;
    for (const Keyed& entry : keyed)
        keys.push_back(entry.key);
    return keys;
}

void DailyTasks::setredPointWithData() const {
    ModelServices::redPoint("REDPOINT_DAILYTASKS", hasClaimable());
}

bool DailyTasks::hasClaimable() const {
    for (const auto& [id, task] : dailyTasks_.items())
        if (engine::numberOr(engine::member(task, "f"), 0) == 1) return true;
    // The score sits in the same record as the chest flags, so `s` is skipped; otherwise a score
    // of exactly 1 would pass for a chest ready to open.
    for (const auto& [key, flag] : dailyScore_.items())
        if (key != "s" && engine::numberOr(flag, 0) == 1) return true;
    return false;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "DailyTasks",
    .dataKey = "dailytask",
    .update = [](const nlohmann::json& part) { DailyTasks::instance().update(part); },
    .clear = [] { DailyTasks::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"DailyTasks", engine::ResetRegistry::Layer::Game,
                                          [] { DailyTasks::instance().clear(); }};
}  // namespace
