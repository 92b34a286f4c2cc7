#include "app/models/Activity.h"

#include <algorithm>
#include <set>

#include "app/models/ActivityCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

namespace activityMarks {

bool hasValue(const nlohmann::json& map, const std::string& key) {
    return !engine::member(map, key).is_null();
}

bool isReached(const nlohmann::json& state, const std::string& mark) {
    const nlohmann::json& value = engine::member(engine::member(state, "isget"), mark);
    return !value.is_null() && value != false;
}

bool isClaimed(const nlohmann::json& state, const std::string& mark) {
    const nlohmann::json& value = engine::member(engine::member(state, "hadget"), mark);
    return value.is_number() && value == 1;
}

}  // namespace activityMarks

namespace {

std::function<void()>& configRequest() {
    static std::function<void()> request;
    return request;
}

}  // namespace

Activity& Activity::instance() {
    static Activity activity;
    return activity;
}

void Activity::setConfigRequest(std::function<void()> request) {
    configRequest() = std::move(request);
}

void Activity::update(const nlohmann::json& block) {
    const nlohmann::json incoming = block.is_object() ? block : nlohmann::json::object();
    bool newKey = false;
    for (const auto& [key, state] : incoming.items())
        newKey = newKey || std::find(allKeys_.begin(), allKeys_.end(), key) == allKeys_.end();
    activityData_ = incoming;
    rebuildKeys();
    if (newKey && configRequest()) configRequest()();
    checkredpoint();
}

void Activity::addHubEntry(const std::string& key, nlohmann::json state) {
    activityData_[key] = std::move(state);
}

void Activity::clear() {
    activityData_ = nlohmann::json::object();
    rebuildKeys();
}

void Activity::rebuildKeys() {
    static const std::set<std::string> kPermanent = {
        "level",     "grow",          "openservice",   "firstcharge",   "sevenday", "tankcollect",
        "privilege", "twfirstcharge", "facebookshare", "facebookinvit", "newcharge"};
    std::vector<std::pair<double, std::string>> all;
    std::vector<std::pair<double, std::string>> limited;
    for (const auto& [key, state] : activityData_.items()) {
        all.emplace_back(engine::numberOr(engine::member(state, "seq"), 0), key);
        if (kPermanent.contains(key) || engine::numberOr(engine::member(state, "place"), -1) != 0) continue;
        limited.emplace_back(engine::numberOr(engine::member(state, "seq"), 0), key);
    }
    const auto bySeq = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(all.begin(), all.end(), bySeq);
    std::stable_sort(limited.begin(), limited.end(), bySeq);
    allKeys_.clear();
    for (const auto& entry : all)
        allKeys_.push_back(entry.second);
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

void Activity::checkredpoint() const {
    sevenChargeBadge();
    // A due special reward of the new seven-day recharge ends the pass: the rules after it keep their
    // badges until the next pass.
    if (newSevenChargeBadge()) return;
}

void Activity::sevenChargeBadge() {
    const nlohmann::json& state = instance().getSevenCharge();
    const nlohmann::json& rows =
        engine::member(ActivityCfg::instance().getCfgByKey("sevencharge"), "gemRewards");
    if (!state.is_object() || !rows.is_object() || rows.empty()) return;
    for (const auto& [day, reward] : rows.items()) {
        if (activityMarks::isReached(state, day) && !activityMarks::isClaimed(state, day)) {
            ModelServices::redPoint("REDPOINT_ACTIVE_SEVENCHARGE", true);
            return;
        }
    }
    ModelServices::redPoint("REDPOINT_ACTIVE_SEVENCHARGE", false);
}

bool Activity::newSevenChargeBadge() {
    static constexpr const char* kBadge = "REDPOINT_ACTIVE_NEWSEVENCHARGE";
    const nlohmann::json& state = instance().getNewSevencharge();
    const nlohmann::json& cfg = ActivityCfg::instance().getCfgByKey("newsevencharge");
    if (!state.is_object() || !cfg.is_object()) return false;
    const double total = engine::numberOr(engine::member(state, "total"), 0);
    const nlohmann::json& claimed = engine::member(state, "hadget");
    const bool due = (total >= 3 && !activityMarks::hasValue(claimed, "spc3")) ||
                     (total >= 5 && !activityMarks::hasValue(claimed, "spc5"));
    if (due) {
        ModelServices::redPoint(kBadge, true);
        return true;
    }
    for (const auto& [day, reward] : engine::member(cfg, "gemRewards").items()) {
        if (!activityMarks::isReached(state, day)) continue;
        const bool open = !activityMarks::isClaimed(state, day);
        ModelServices::redPoint(kBadge, open);
        if (open) break;
    }
    return false;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Activity",
    .dataKey = "activity",
    .update = [](const nlohmann::json& part) { Activity::instance().update(part); },
    .clear = [] { Activity::instance().clear(); },
    .reads = {"ActivityCfg"},
});
const engine::ResetRegistry::Entry kReset{"Activity", engine::ResetRegistry::Layer::Game,
                                          [] { Activity::instance().clear(); }};
}  // namespace
