#include "app/models/ActivityCfg.h"

#include "app/models/Activity.h"
#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

ActivityCfg& ActivityCfg::instance() {
    static ActivityCfg cfg;
    return cfg;
}

void ActivityCfg::update(const nlohmann::json& block) {
    ActivityCfgData_ = block.is_object() ? block : nlohmann::json::object();
    checkredpoint();
}

void ActivityCfg::checkredpoint() const {
    Activity::sevenChargeBadge();
    // As in the activity pass, a due special reward of the new seven-day recharge ends the pass.
    if (Activity::newSevenChargeBadge()) return;
}

void ActivityCfg::clear() {
    ActivityCfgData_ = nlohmann::json::object();
}

const nlohmann::json& ActivityCfg::getCfgByKey(const std::string& key) const {
    return engine::member(ActivityCfgData_, key);
}

namespace {
const ModelCenter::Registration kModel({
    .name = "ActivityCfg",
    .dataKey = "activitycfg",
    .update = [](const nlohmann::json& part) { ActivityCfg::instance().update(part); },
});
const engine::ResetRegistry::Entry kReset{"ActivityCfg", engine::ResetRegistry::Layer::Game,
                                          [] { ActivityCfg::instance().clear(); }};
}  // namespace
