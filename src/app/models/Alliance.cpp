#include "app/models/Alliance.h"

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

Alliance& Alliance::instance() {
    static Alliance alliance;
    return alliance;
}

void Alliance::update(const nlohmann::json& allianceData) {
    const nlohmann::json& me = engine::member(allianceData, "alliance_me");
    if (me.is_null()) return;
    // The server sends an empty list where there is no alliance.
    allianceMe_ = me.is_object() ? me : nlohmann::json::object();
}

void Alliance::reset() {
    allianceMe_ = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Alliance",
    .dataKey = "alliance",
    .update = [](const nlohmann::json& part) { Alliance::instance().update(part); },
    .accountReset = [] { Alliance::instance().reset(); },
});
const engine::ResetRegistry::Entry kReset{"Alliance", engine::ResetRegistry::Layer::Game,
                                          [] { Alliance::instance().reset(); }};
}  // namespace
