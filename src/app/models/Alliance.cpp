#include "app/models/Alliance.h"

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

Alliance& Alliance::instance() {
    static Alliance alliance;
    return alliance;
}

void Alliance::update(const nlohmann::json& allianceData) {
    const nlohmann::json& myguild = engine::member(allianceData, "myguild");
    if (!myguild.is_null()) myguild_ = myguild;
}

void Alliance::reset() {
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
