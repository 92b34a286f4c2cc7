/*
 * Keeps the held item counts in a map that each `update` rebuilds from nothing, so an item the
 * server no longer lists disappears. Lookups read the map directly, while `getItemsByType` joins
 * it with the item table to group and sort the ids. The recruit badges are derived from the fresh
 * map and the player's level, so they are set last in the fill.
 */
#include "app/models/Storage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/config/gameConfig/officerSpyCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

// The recruit modes whose tokens light a badge while held, with the badge.
constexpr std::pair<int, const char*> kRecruitBadges[] = {{1, "REDPOINT_GETOFFICER1"},
                                                          {4, "REDPOINT_GETOFFICER4"}};

}  // namespace

Storage& Storage::instance() {
    static Storage storage;
    return storage;
}

void Storage::update(const nlohmann::json& part) {
    allItems_.clear();
    // Forgetting the logged ids lets an item still without a row be logged once more after each
    // fill.
    unlisted_.clear();
    const auto& info = engine::objectOr(engine::member(part, "info"));
    for (auto it = info.begin(); it != info.end(); ++it) {
        auto count = engine::wholeOf(it.value(), "count");
        // Dropping counts of 0 or less keeps the rule that each id in the map is really held,
        // which `getItemsByType` relies on, as it never looks at the count.
        if (count && *count > 0) allItems_[it.key()] = *count;
    }
    setRecruitBadges();
}

void Storage::setRecruitBadges() const {
    const auto needLevel = bigSwitchCfg::needLevel("officerNeedLevel");
    const long long level = Player::instance().level();
    // A level of 0 never counts as reached, even if the needed level were 0; without a configured
    // level the badges stay off.
    const bool levelReached = needLevel && level > 0 && static_cast<double>(level) >= *needLevel;
    for (const auto& [mode, badge] : kRecruitBadges) {
        auto token = officerSpyCfg::itemId(mode);
        // Called for both modes with true or false, so a badge also goes out once its token is
        // spent and the store is filled again.
        ModelServices::redPoint(badge, levelReached && token && getItemNumById(*token) > 0);
    }
}

void Storage::clear() {
    allItems_.clear();
    unlisted_.clear();
}

void Storage::reset() {
    clear();
}

long long Storage::getItemNumById(const std::string& id) const {
    auto it = allItems_.find(id);
    return it == allItems_.end() ? 0 : it->second;
}

long long Storage::getItemNumById(long long id) const {
    return getItemNumById(std::to_string(id));
}

std::vector<std::string> Storage::getItemsByType(int kind) const {
    if (kind < 0 || kind > 2) return {};
    std::vector<std::pair<long long, std::string>> held;
    for (const auto& [id, count] : allItems_) {
        const auto row = itemCfg::type(id);
        // `insert` reports true only for an id not yet in the set, which limits the log to one
        // line however often the lists are built.
        if (!row) {
            // Without its row an item has no group and no place in the order; it is told once per store.
            if (unlisted_.insert(id).second) engine::log("Storage: no itemCfg row for the held item ", id);
            continue;
        }
        const long long type = *row;
        const bool props = type == 1 || type == 2 || type == 4 || type == 5;
        if (kind == 0 || (kind == 1 && props) || (kind == 2 && type == 3))
            held.emplace_back(itemCfg::sortid(id).value_or(0), id);
    }
    // Pairs sort by `sortid` first and by id as text on a tie, so "10" comes before "9". An item
    // without a `sortid` takes 0.
    std::sort(held.begin(), held.end());
    std::vector<std::string> ids;
    for (auto& [order, id] : held)
        ids.push_back(std::move(id));
    return ids;
}

std::string Storage::getItemIcon(const std::string& id) {
    return itemCfg::icon(id);
}

std::string Storage::getItemDesc(const std::string& id) {
    return itemCfg::desc(id);
}

std::string Storage::getItemDesc(long long id) {
    return itemCfg::desc(std::to_string(id));
}

std::string Storage::getCountryByType(long long partId) {
    // The bounds are tested upwards, so each needs only its upper end: 20 gives 07, 21 gives 01,
    // 60 gives 02. From 61 on the pointer is null and must not be joined to the path.
    const char* flag = partId <= 20 ? "07" : partId <= 40 ? "01" : partId <= 60 ? "02" : nullptr;
    return flag ? std::string("ccs/UiImages/common/common_img_guoqi") + flag + ".png" : std::string();
}

namespace {
// `Player` is listed under `reads` because the badges depend on its level.
const ModelCenter::Registration kModel({
    .name = "Storage",
    .dataKey = "storage",
    .update = [](const nlohmann::json& part) { Storage::instance().update(part); },
    .accountReset = [] { Storage::instance().reset(); },
    .reads = {"Player"},
});
const engine::ResetRegistry::Entry kReset{"Storage", engine::ResetRegistry::Layer::Game,
                                          [] { Storage::instance().reset(); }};
}  // namespace
