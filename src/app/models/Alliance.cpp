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
    // The server sends an empty list where there is no alliance.
    if (!me.is_null()) allianceMe_ = me.is_object() ? me : nlohmann::json::object();
    const nlohmann::json& myguild = engine::member(allianceData, "myguild");
    if (!myguild.is_null()) myguild_ = myguild;
}

void Alliance::reset() {
    allianceMe_ = nlohmann::json::object();
    myguild_ = nullptr;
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
