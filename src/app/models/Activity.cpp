#include "app/models/Activity.h"

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

Activity& Activity::instance() {
    static Activity activity;
    return activity;
}

void Activity::update(const nlohmann::json& block) {
    activityData_ = block.is_object() ? block : nlohmann::json::object();
}

void Activity::clear() {
    activityData_ = nlohmann::json::object();
}

const nlohmann::json& Activity::getActivityDataByKey(const std::string& key) const {
    return engine::member(activityData_, key);
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Activity",
    .dataKey = "activity",
    .update = [](const nlohmann::json& part) { Activity::instance().update(part); },
    .clear = [] { Activity::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"Activity", engine::ResetRegistry::Layer::Game,
                                          [] { Activity::instance().clear(); }};
}  // namespace
