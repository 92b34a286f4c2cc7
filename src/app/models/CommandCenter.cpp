#include "app/models/CommandCenter.h"

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

CommandCenter& CommandCenter::instance() {
    static CommandCenter center;
    return center;
}

void CommandCenter::update(const nlohmann::json& data) {
    const auto& info = engine::member(data, "info");
    commanderdata_ = info.is_object() ? info : nlohmann::json::object();
}

void CommandCenter::clear() {
    commanderdata_ = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "CommandCenter",
    .dataKey = "commandcenter",
    .update = [](const nlohmann::json& part) { CommandCenter::instance().update(part); },
    .clear = [] { CommandCenter::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"CommandCenter", engine::ResetRegistry::Layer::Game,
                                          [] { CommandCenter::instance().clear(); }};
}  // namespace
