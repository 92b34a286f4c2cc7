#include "app/models/SystemReward.h"

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

SystemReward& SystemReward::instance() {
    static SystemReward reward;
    return reward;
}

void SystemReward::update(const nlohmann::json& part) {
    records_ = engine::arrayOr(engine::member(part, "info"));
}

void SystemReward::reset() {
    records_ = nlohmann::json::array();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "SystemReward",
    .accountReset = [] { SystemReward::instance().reset(); },
});
const engine::ResetRegistry::Entry kReset{"SystemReward", engine::ResetRegistry::Layer::Game,
                                          [] { SystemReward::instance().reset(); }};
}  // namespace
