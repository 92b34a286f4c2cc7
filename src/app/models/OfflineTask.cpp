/*
 * Keeps the last `offlinetask` part as five JSON values and answers lookups on them. `update`
 * overwrites all five at once, so nothing of an earlier part survives. `getOfflineDataById` and
 * `isShipDispatch` both work on `info`: the first picks one task by its id, the second scans the
 * ships of the tasks. The getters hand out references into the shared state rather than copies.
 */
#include "app/models/OfflineTask.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

// Before the first `update` the scalar fields read 0 and `info` is an empty object. After one, a
// field missing from the part reads null, so callers must cope with both.
struct OfflineTask::State {
    nlohmann::json tasknum = 0;
    nlohmann::json info = nlohmann::json::object();
    nlohmann::json lastfresh = 0;
    nlohmann::json freeuse = 0;
    nlohmann::json lastday = 0;
};

OfflineTask& OfflineTask::instance() {
    static OfflineTask tasks;
    return tasks;
}

OfflineTask::OfflineTask() : state_(std::make_unique<State>()) {}
OfflineTask::~OfflineTask() = default;

void OfflineTask::update(const nlohmann::json& part) {
    auto& s = *state_;
    s.tasknum = engine::member(part, "tasknum");
    s.info = engine::member(part, "info");
    s.lastfresh = engine::member(part, "lastfresh");
    s.freeuse = engine::member(part, "freeuse");
    s.lastday = engine::member(part, "lastday");
}

void OfflineTask::clear() {
    *state_ = State{};
}

void OfflineTask::reset() {
    clear();
}

const nlohmann::json& OfflineTask::getInfo() const {
    return state_->info;
}

const nlohmann::json& OfflineTask::getFreeuse() const {
    return state_->freeuse;
}

const nlohmann::json& OfflineTask::getLastfresh() const {
    return state_->lastfresh;
}

const nlohmann::json& OfflineTask::getTaskNum() const {
    return state_->tasknum;
}

const nlohmann::json& OfflineTask::getLastday() const {
    return state_->lastday;
}

const nlohmann::json& OfflineTask::getOfflineDataById(const std::string& id) const {
    return engine::member(state_->info, id);
}

// `idText` answers an optional; an entry without id text stays empty and so never equals `shipId`.
// The scan stops at the first match.
bool OfflineTask::isShipDispatch(const std::string& shipId) const {
    const auto& tasks = engine::objectOr(state_->info);
    for (auto task = tasks.begin(); task != tasks.end(); ++task) {
        for (const auto& ship : engine::arrayOr(engine::member(task.value(), "ships")))
            if (idText(ship) == shipId) return true;
    }
    return false;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "OfflineTask",
    .dataKey = "offlinetask",
    .update = [](const nlohmann::json& part) { OfflineTask::instance().update(part); },
    .accountReset = [] { OfflineTask::instance().reset(); },
});
const engine::ResetRegistry::Entry kReset{"OfflineTask", engine::ResetRegistry::Layer::Game,
                                          [] { OfflineTask::instance().reset(); }};
}  // namespace
