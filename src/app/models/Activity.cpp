#include "app/models/Activity.h"

#include <algorithm>
#include <set>

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

Activity& Activity::instance() {
    static Activity activity;
    return activity;
}

void Activity::update(const nlohmann::json& block) {
    activityData_ = block.is_object() ? block : nlohmann::json::object();
    rebuildKeys();
}

void Activity::clear() {
    activityData_ = nlohmann::json::object();
    rebuildKeys();
}

void Activity::rebuildKeys() {
    static const std::set<std::string> kPermanent = {
        "level",     "grow",          "openservice",   "firstcharge",   "sevenday", "tankcollect",
        "privilege", "twfirstcharge", "facebookshare", "facebookinvit", "newcharge"};
    std::vector<std::pair<double, std::string>> limited;
    for (const auto& [key, state] : activityData_.items()) {
        if (kPermanent.contains(key) || engine::numberOr(engine::member(state, "place"), -1) != 0) continue;
        limited.emplace_back(engine::numberOr(engine::member(state, "seq"), 0), key);
    }
    std::stable_sort(limited.begin(), limited.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    limitedKeys_.clear();
    shownKeys_.clear();
    for (const auto& [seq, key] : limited) {
        limitedKeys_.push_back(key);
        if (engine::numberOr(engine::member(activityData_[key], "mshow"), 0) > 0) shownKeys_.push_back(key);
    }
}

bool Activity::hasNewLimitedActivity() const {
    for (const auto& key : limitedKeys_) {
        if (key == "limtank" || key == "secretlab" || key == "luckyturn") continue;
        if (engine::numberOr(engine::member(activityData_[key], "new"), 0) == 1) return true;
    }
    return false;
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
