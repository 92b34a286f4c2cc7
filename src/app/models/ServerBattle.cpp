#include "app/models/ServerBattle.h"

#include "app/models/ModelCenter.h"
#include "engine/core/ResetRegistry.h"

ServerBattle& ServerBattle::instance() {
    static ServerBattle map;
    return map;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "ServerBattle",
    .dataKey = "gcountrybattle",
    .update = [](const nlohmann::json& part) { ServerBattle::instance().update(part); },
    .clear = [] { ServerBattle::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"ServerBattle", engine::ResetRegistry::Layer::Game,
                                          [] { ServerBattle::instance().clear(); }};
}  // namespace
