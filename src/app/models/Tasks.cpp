/*
 * Stores the open tasks of the last server reply and lights the task badge when at least one entry
 * has `f` equal to 1. update replaces the map before it sets the badge, so the badge reflects the
 * new reply.
 */
#include "app/models/Tasks.h"

#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

Tasks& Tasks::instance() {
    static Tasks tasks;
    return tasks;
}

void Tasks::update(const nlohmann::json& part) {
    tasks_ = engine::objectOr(engine::member(part, "info"));
    setredPointWithData();
}

// Empties the map without setting the badge; setredPointWithData does that when update calls it.
void Tasks::clear() {
    tasks_ = nlohmann::json::object();
}

void Tasks::setredPointWithData() const {
    bool claimable = false;
    for (const auto& [key, entry] : tasks_.items())
        if (engine::numberOr(engine::member(entry, "f"), 0) == 1) claimable = true;
    ModelServices::redPoint("REDPOINT_TASKS", claimable);
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Tasks",
    .dataKey = "task",
    .update = [](const nlohmann::json& part) { Tasks::instance().update(part); },
    .clear = [] { Tasks::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"Tasks", engine::ResetRegistry::Layer::Game,
                                          [] { Tasks::instance().clear(); }};
}  // namespace
