/*
 * Provides the single ServerBattle map and registers its clear() twice, with the model centre and
 * with the game-layer reset, so both run the same function.
 */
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
    .clear = [] { ServerBattle::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"ServerBattle", engine::ResetRegistry::Layer::Game,
                                          [] { ServerBattle::instance().clear(); }};
}  // namespace
