/*
 * Turns raw ladder entries into checked ArenaRival values and back. listOf runs each element
 * through from, which alone decides what is dropped; the accessors then read the name, level and
 * line-up out of the kept `who` JSON on each call, with empty or 0 values as fallback. toEntry
 * writes the positional form that from reads.
 */
#include "app/models/ArenaRival.h"

#include "app/models/Arena.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {
constexpr long long kSlots = 8;
}

std::optional<ArenaRival> ArenaRival::from(const nlohmann::json& entry) {
    // The size test comes before any indexing because reading a const JSON array past its end is
    // undefined.
    if (!entry.is_array() || entry.size() < 4) {
        engine::log("Arena: a rival entry with fewer than four places is skipped: ", entry.dump());
        return std::nullopt;
    }
    const auto kind = engine::wholeOf(entry[1], "arena rival kind");
    const auto rank = Arena::rankValue(entry[3]);
    if (!kind || *kind < kPlayer || *kind > kSelf || !rank) {
        engine::log("Arena: a rival entry of no known kind or rank is skipped: ", entry.dump());
        return std::nullopt;
    }
    ArenaRival rival;
    rival.who = entry[0];
    rival.kind = static_cast<int>(*kind);
    // Unlike the rank, an unreadable score does not reject the entry; it counts as 0.
    rival.score = engine::numberOrTextOf(entry[2]).value_or(0);
    rival.rank = *rank;
    rival.mine = entry.size() > 4 && entry[4] == kOwnMark;
    return rival;
}

std::vector<ArenaRival> ArenaRival::listOf(const nlohmann::json& list) {
    std::vector<ArenaRival> rivals;
    for (const nlohmann::json& entry : engine::arrayOr(list))
        if (auto rival = from(entry)) rivals.push_back(std::move(*rival));
    return rivals;
}

long long ArenaRival::npcNumber() const {
    return engine::wholeNumber(engine::numberOrTextOf(who).value_or(0), "arena rival number").value_or(0);
}

std::string ArenaRival::nickname() const {
    return engine::valueText(engine::member(engine::member(who, "user"), "nickname"));
}

long long ArenaRival::level() const {
    return engine::wholeOr(engine::member(engine::member(who, "user"), "level"), 0, "arena rival level");
}

std::vector<ArenaTroop> ArenaRival::troops() const {
    std::vector<ArenaTroop> troops;
    for (const nlohmann::json& item : engine::arrayOr(engine::member(who, "troops"))) {
        const nlohmann::json& tank = engine::member(item, "tank");
        ArenaTroop troop;
        troop.shipId = engine::valueText(engine::member(tank, "id"));
        troop.level = engine::wholeOr(engine::member(tank, "lv"), 0, "arena troop lv");
        troop.refit = engine::wholeOr(engine::member(tank, "clv"), 0, "arena troop clv");
        troop.slot = engine::wholeOr(engine::member(tank, "pos"), 0, "arena troop pos");
        // A missing `pos` was read as 0 above and so drops out here, while a missing `lv` or `clv`
        // stays in as 0.
        if (troop.shipId.empty() || troop.slot < 1 || troop.slot > kSlots) continue;
        troops.push_back(std::move(troop));
    }
    return troops;
}

std::optional<ArenaTroop> ArenaRival::troopAt(long long slot) const {
    for (ArenaTroop& troop : troops())
        if (troop.slot == slot) return troop;
    return std::nullopt;
}

nlohmann::json ArenaRival::toEntry() const {
    // The number in second place keeps this an array: nlohmann makes an object only from a list
    // whose elements are all pairs starting with a string. An unmarked entry has four places,
    // which from accepts.
    nlohmann::json entry = {who, kind, score, rank};
    if (mine) entry.push_back(kOwnMark);
    return entry;
}
