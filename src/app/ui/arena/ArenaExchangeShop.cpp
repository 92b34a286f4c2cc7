/*
 * Answers what an exchange shop sells, what has been bought from it and what can be spent there,
 * reading config tables and models afresh on each call and storing nothing itself. Every query
 * picks its source by `showType`; an unknown kind gets one shared empty object or a zero, so
 * callers run the same code for it without a special case. `listedIds` brings the parts together,
 * joining the table with the purchase record.
 */
#include "app/ui/arena/ArenaExchangeShop.h"

#include <algorithm>

#include "app/config/gameConfig/arenaExchangeCfg.h"
#include "app/config/gameConfig/honourExchangeCfg.h"
#include "app/models/Arena.h"
#include "app/models/MilitaryRank.h"
#include "app/models/SwitchRecord.h"
#include "engine/core/JsonRead.h"

namespace arenaExchange {

namespace {

// Static because the functions here return it by reference; a local object would be gone by the
// time the caller read it.
const nlohmann::json& empty() {
    static const nlohmann::json none = nlohmann::json::object();
    return none;
}

const nlohmann::json& record(int showType) {
    if (showType == kScoreShop) return Arena::instance().getArenaData();
    if (showType == kHonourShop) return MilitaryRank::instance().getMilitaryrankData();
    return empty();
}

bool advancementPartOn() {
    return engine::wholeOr(SwitchRecord::instance().get("funRedtank"), 0, "funRedtank") == 1;
}

}  // namespace

const nlohmann::json& rows(int showType) {
    if (showType == kScoreShop) return arenaExchangeCfg::table().data();
    if (showType == kHonourShop) return honourExchangeCfg::table().data();
    return empty();
}

const nlohmann::json& row(int showType, long long id) {
    return engine::member(rows(showType), std::to_string(id));
}

const nlohmann::json& purchases(int showType) {
    // Whatever is not an object, such as a null or an array, is swapped for the empty object, so
    // callers can look ids up by key.
    const nlohmann::json& shop = engine::member(engine::member(record(showType), "info"), "shop");
    return shop.is_object() ? shop : empty();
}

double balance(int showType) {
    if (showType == kScoreShop)
        return engine::numberOr(engine::member(engine::member(record(showType), "info"), "score"), 0);
    if (showType == kHonourShop) return engine::numberOr(engine::member(record(showType), "honour"), 0);
    return 0;
}

long long boughtCount(const nlohmann::json& record, long long id) {
    return engine::wholeOr(engine::member(record, std::to_string(id)), 0, "exchange count");
}

// Tests for the key alone, so an id stored with a count of 0 is bought here although `boughtCount`
// gives 0 for it.
bool isBought(const nlohmann::json& record, long long id) {
    return record.is_object() && record.contains(std::to_string(id));
}

bool isOnceOnly(const nlohmann::json& row) {
    return engine::wholeOr(engine::member(row, "buyTimeLimited"), kNoLimit, "buyTimeLimited") == kOnceOnly;
}

std::vector<long long> listedIds(int showType) {
    const nlohmann::json& table = rows(showType);
    const nlohmann::json& bought = purchases(showType);
    std::vector<std::pair<long long, long long>> places;
    for (auto it = table.begin(); it != table.end(); ++it) {
        const auto id = engine::wholeNumber(engine::numberOrTextOf(it.key()).value_or(0), "exchange id");
        if (!it->is_object() || !id) continue;
        if (isOnceOnly(*it) && isBought(bought, *id)) continue;
        const std::string drop = engine::valueText(engine::member(*it, "drop"));
        if (drop.find(kAdvancementPart) != std::string::npos && !advancementPartOn()) continue;
        places.emplace_back(engine::wholeOr(engine::member(*it, "rank"), 0, "rank"), *id);
    }
    // Pairs compare by place and then by id, so rows of equal rank follow their ids: (2, 5), (1,
    // 9), (1, 3) come out as 3, 9, 5. A row without a rank has place 0 and comes before the
    // positive ranks.
    std::stable_sort(places.begin(), places.end());
    std::vector<long long> ids;
    for (const auto& [place, id] : places)
        ids.push_back(id);
    return ids;
}

std::vector<std::string> boughtIds(const nlohmann::json& record) {
    std::vector<std::string> ids;
    if (!record.is_object()) return ids;
    for (auto it = record.begin(); it != record.end(); ++it)
        ids.push_back(it.key());
    return ids;
}

}  // namespace arenaExchange
