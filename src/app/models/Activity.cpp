/*
 * Stores the server's activity states and derives from them the sorted key lists that the screens
 * read. update() replaces the table, asks for configurations when a key is new, rebuilds and sorts
 * the lists, and then runs the badge pass, which reads the fresh table back through instance().
 * The configuration request is kept outside the object, so clear() empties the data but leaves the
 * request set. The model centre feeds blocks in and clears the model, and the Game-layer reset
 * clears it too.
 */
#include "app/models/Activity.h"

#include <algorithm>
#include <set>

#include "app/models/ActivityBadges.h"
#include "app/models/ModelCenter.h"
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

double stateNumber(const nlohmann::json& state, const char* field, double fallback) {
    return engine::numberOrTextOf(engine::member(state, field)).value_or(fallback);
}

}  // namespace

void sortBySeq(std::vector<std::string>& keys, const nlohmann::json& states) {
    std::vector<std::pair<double, std::string>> ordered;
    ordered.reserve(keys.size());
    // std::move is only a cast here: the key's text is taken inside emplace_back, after its `seq`
    // has been looked up with it.
    for (auto& key : keys)
        ordered.emplace_back(stateNumber(engine::member(states, key), "seq", 0), std::move(key));
    // Pairs compare by number first and then by text, which gives keys of equal `seq` a fixed
    // order.
    std::sort(ordered.begin(), ordered.end());
    keys.clear();
    for (auto& entry : ordered)
        keys.push_back(std::move(entry.second));
}

Activity& Activity::instance() {
    static Activity activity;
    return activity;
}

void Activity::setConfigRequest(std::function<void()> request) {
    configRequest() = std::move(request);
}

void Activity::requestConfigurations() {
    if (configRequest()) configRequest()();
}

void Activity::update(const nlohmann::json& block) {
    const nlohmann::json& incoming = engine::objectOr(block);
    bool newKey = false;
    // Must run before the table and allKeys_ are replaced below, as it compares the block with the
    // previous keys. After clear() there are none, so any key counts as new.
    for (const auto& [key, state] : incoming.items())
        newKey = newKey || std::find(allKeys_.begin(), allKeys_.end(), key) == allKeys_.end();
    activityData_ = incoming;
    allKeys_.clear();
    for (const auto& [key, state] : activityData_.items())
        allKeys_.push_back(key);
    if (newKey) requestConfigurations();
    // Needs the refilled allKeys_ and leaves the limited lists unsorted for sortKeys(). The badge
    // pass comes last so that it sees the finished model.
    rebuildLimitedLists();
    sortKeys();
    checkredpoint();
}

void Activity::rebuildLimitedLists() {
    static const std::set<std::string> kPermanent = {
        "level",     "grow",          "openservice",   "firstcharge",   "sevenday", "tankcollect",
        "privilege", "twfirstcharge", "facebookshare", "facebookinvit", "newcharge"};
    limitedKeys_.clear();
    shownKeys_.clear();
    for (const auto& key : allKeys_) {
        const nlohmann::json& state = engine::member(activityData_, key);
        // A missing or unreadable `place` falls back to -1 and so keeps the activity out of the
        // limited lists.
        if (kPermanent.contains(key) || stateNumber(state, "place", -1) != 0) continue;
        limitedKeys_.push_back(key);
        if (stateNumber(state, "mshow", 0) > 0) shownKeys_.push_back(key);
    }
}

// Only allKeys_ is refilled here; the limited lists are merely reordered, since
// rebuildLimitedLists() decides what they hold.
void Activity::sortKeys() {
    allKeys_.clear();
    for (const auto& [key, state] : activityData_.items())
        allKeys_.push_back(key);
    sortBySeq(allKeys_, activityData_);
    sortBySeq(limitedKeys_, activityData_);
    sortBySeq(shownKeys_, activityData_);
}

void Activity::clear() {
    activityData_ = nlohmann::json::object();
    allKeys_.clear();
    limitedKeys_.clear();
    shownKeys_.clear();
}

bool Activity::hasNewLimitedActivity() const {
    for (const auto& key : limitedKeys_) {
        if (key == "limtank" || key == "secretlab" || key == "luckyturn") continue;
        if (stateNumber(engine::member(activityData_, key), "new", 0) == 1) return true;
    }
    return false;
}

const nlohmann::json& Activity::getActivityDataByKey(const std::string& key) const {
    return engine::member(activityData_, key);
}

void Activity::checkredpoint() const {
    ActivityBadges::check();
}

namespace {
// `reads` names the models that the badge pass at the end of update() consults.
const ModelCenter::Registration kModel({
    .name = "Activity",
    .dataKey = "activity",
    .update = [](const nlohmann::json& part) { Activity::instance().update(part); },
    .clear = [] { Activity::instance().clear(); },
    .reads = {"ActivityCfg", "Challenge", "Player", "Storage"},
});
const engine::ResetRegistry::Entry kReset{"Activity", engine::ResetRegistry::Layer::Game,
                                          [] { Activity::instance().clear(); }};
}  // namespace
