/*
 * Stores the server's activity configuration block and reruns the two badge passes over it. The
 * table is replaced before either pass starts, so both run with the new block in place, the
 * LimActivity pass first.
 */
#include "app/models/ActivityCfg.h"

#include "app/config/gameConfig/activeTankCollectCfg.h"
#include "app/models/ActivityBadges.h"
#include "app/models/LimActivity.h"
#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

ActivityCfg& ActivityCfg::instance() {
    static ActivityCfg cfg;
    return cfg;
}

void ActivityCfg::update(const nlohmann::json& block) {
    ActivityCfgData_ = engine::objectOr(block);
    // Must follow the assignment above: run earlier, the badges would be computed while the
    // previous block is still held.
    LimActivity::instance().checkredpoint();
    checkredpoint();
}

void ActivityCfg::checkredpoint() const {
    ActivityBadges::check();
}

// Runs neither badge pass, so badges already set stay until something else computes them.
void ActivityCfg::clear() {
    ActivityCfgData_ = nlohmann::json::object();
}

const nlohmann::json& ActivityCfg::getCfgByKey(const std::string& key) const {
    if (key == "tankcollect") return activeTankCollectCfg::table().data();
    return engine::member(ActivityCfgData_, key);
}

namespace {
const ModelCenter::Registration kModel({
    .name = "ActivityCfg",
    .dataKey = "activitycfg",
    .update = [](const nlohmann::json& part) { ActivityCfg::instance().update(part); },
    .clear = [] { ActivityCfg::instance().clear(); },
    .reads = {"Challenge", "LimActivity", "Player", "Storage"},
});
const engine::ResetRegistry::Entry kReset{"ActivityCfg", engine::ResetRegistry::Layer::Game,
                                          [] { ActivityCfg::instance().clear(); }};
}  // namespace
