/*
 * Stores the legacy activity block, keeps its keys in display order and derives two numbered
 * badges from both. An update looks for new keys, replaces the data, sorts the keys and then sets
 * the badges; each step relies on the one before. The badge names that were lit are remembered, so
 * that `clear` can darken them after the data is gone.
 */
#include "app/models/LimActivity.h"

#include <algorithm>

#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

LimActivity& LimActivity::instance() {
    static LimActivity store;
    return store;
}

void LimActivity::update(const nlohmann::json& block) {
    const nlohmann::json& incoming = engine::objectOr(block);
    // Must run before the data is replaced: `activityDataKeys_` still holds the previous block's
    // keys here. After a `clear` the list is empty, so any key counts as new.
    bool newKey = false;
    for (const auto& [key, state] : incoming.items())
        newKey = newKey || std::find(activityDataKeys_.begin(), activityDataKeys_.end(), key) ==
                               activityDataKeys_.end();
    if (newKey) Activity::requestConfigurations();
    activityData_ = incoming;
    // The sort comes before the badges because a badge's name contains the key's place in the
    // sorted list.
    sortKeys();
    checkredpoint();
}

void LimActivity::sortKeys() {
    activityDataKeys_.clear();
    for (const auto& [key, state] : activityData_.items())
        activityDataKeys_.push_back(key);
    sortBySeq(activityDataKeys_, activityData_);
}

void LimActivity::checkredpoint() const {
    legacyBadge("acccharge", "addgem");
    legacyBadge("accspend", "usegem");
}

// `paidField` names the state's amount that is measured against each row's `gem`. Either record
// missing leaves the badge untouched.
void LimActivity::legacyBadge(const std::string& key, const char* paidField) const {
    const nlohmann::json& rows = ActivityCfg::instance().getCfgByKey(key);
    const nlohmann::json& state = stateOf(key);
    if (!rows.is_object() || !state.is_object()) return;
    const auto place = std::find(activityDataKeys_.begin(), activityDataKeys_.end(), key);
    // If "acccharge" is second in the list, n is 2 and the badge is "REDPOINT_LIMACTIVITY2".
    const long long n = place == activityDataKeys_.end() ? 0 : place - activityDataKeys_.begin() + 1;
    const std::string badge = "REDPOINT_LIMACTIVITY" + std::to_string(n);
    const auto paid = engine::numberOrTextOf(engine::member(state, paidField));
    bool anyRow = false;
    for (const auto& [mark, row] : rows.items()) {
        if (!row.is_object()) continue;
        anyRow = true;
        const auto taken = engine::numberOrTextOf(engine::member(engine::member(state, "hadget"), mark));
        const auto gem = engine::numberOrTextOf(engine::member(row, "gem"));
        // A row without a claim mark counts as unclaimed, while a missing `gem` or amount never
        // lights the badge. With 500 paid, a claimed row of 100 is passed over and an unclaimed
        // row of 300 lights it.
        if (!(taken && *taken == 1) && gem && paid && *gem <= *paid) {
            litBadges_.insert(badge);
            ModelServices::redPoint(badge, true);
            return;
        }
    }
    // Reached when no row qualified; a table without a single usable row leaves the badge as it
    // is.
    if (anyRow) ModelServices::redPoint(badge, false);
}

void LimActivity::clear() {
    activityData_ = nlohmann::json::object();
    activityDataKeys_.clear();
    for (const auto& badge : litBadges_)
        ModelServices::redPoint(badge, false);
    litBadges_.clear();
}

const nlohmann::json& LimActivity::stateOf(const std::string& key) const {
    return engine::member(activityData_, key);
}

namespace {
const ModelCenter::Registration kModel({
    .name = "LimActivity",
    .dataKey = "limactivity",
    .update = [](const nlohmann::json& part) { LimActivity::instance().update(part); },
    .clear = [] { LimActivity::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"LimActivity", engine::ResetRegistry::Layer::Game,
                                          [] { LimActivity::instance().clear(); }};
}  // namespace
