#include "app/models/DailyTasks.h"

#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

DailyTasks& DailyTasks::instance() {
    static DailyTasks tasks;
    return tasks;
}

void DailyTasks::update(const nlohmann::json& part) {
    tasks_ = engine::objectOr(engine::member(part, "info"));
    score_ = engine::objectOr(engine::member(part, "score"));
    ModelServices::redPoint("REDPOINT_DAILYTASKS", hasClaimable());
}

void DailyTasks::clear() {
    tasks_ = nlohmann::json::object();
    score_ = nlohmann::json::object();
}

bool DailyTasks::hasClaimable() const {
    for (const auto& [id, task] : tasks_.items())
        if (engine::numberOr(engine::member(task, "f"), 0) == 1) return true;
    for (const auto& [key, flag] : score_.items())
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
