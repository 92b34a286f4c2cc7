#include "app/models/GameEvent.h"

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

GameEvent& GameEvent::instance() {
    static GameEvent events;
    return events;
}

void GameEvent::update(const nlohmann::json& part) {
    for (const auto& [key, value] : engine::objectOr(part).items())
        events_[key] = value;
}

void GameEvent::clear() {
    events_ = nlohmann::json::object();
}

const nlohmann::json& GameEvent::getTomorrowData() const {
    const auto& record = engine::member(events_, "tomorrow");
    static const nlohmann::json none;
    return record.is_object() ? record : none;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "GameEvent",
    .dataKey = "gameevent",
    .update = [](const nlohmann::json& part) { GameEvent::instance().update(part); },
    .clear = [] { GameEvent::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"GameEvent", engine::ResetRegistry::Layer::Game,
                                          [] { GameEvent::instance().clear(); }};
}  // namespace
