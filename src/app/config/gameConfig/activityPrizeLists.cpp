/*
 * Registers the prize tables and puts their contents into display order. `rewards` lists the
 * reward strings of one set, `poolOrder` the slot keys of one pool, ranked by the quality that
 * `parseReward` finds for each slot. `setFor` and `poolFor` choose the set or pool from the
 * activity's state, and their result can be passed on to these two.
 */
#include "app/config/gameConfig/activityPrizeLists.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(activeEggGiftCfg);
REGISTER_TABLE(activegunnergiftcfg);
REGISTER_TABLE(activeluckyturngiftcfg);
REGISTER_TABLE(activenewlimshipgiftcfg);
REGISTER_TABLE(activesecretlabgiftcfg);
REGISTER_TABLE(activeWishwellGiftCfg, "activewishwellgiftcfg");
REGISTER_TABLE(activesecretlabrandcfg);

namespace prizeLists {

namespace {

std::string entryReward(const nlohmann::json& entry) {
    return engine::textOr(engine::member(entry, "1"));
}

// The whole key must be a number: "12a" stops early and a value too large for `long long` reports
// an error, and both give nothing.
std::optional<long long> wholeKey(const std::string& key) {
    long long value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return value;
}

// Builds a reward string in the order type, count, item, so type 1, count 2 and item 7 read as
// "1_2_7". The quality is thus the one reward cells show for that item.
int slotQuality(const nlohmann::json& slot) {
    const std::string reward = engine::valueText(engine::member(slot, "type")) + "_" +
                               engine::valueText(engine::member(slot, "count")) + "_" +
                               engine::valueText(engine::member(slot, "item"));
    const RewardList records = parseReward(reward);
    return records.empty() ? 0 : records.front().quality;
}

}  // namespace

// With keys "1", "2" and "4", `Walked` gives two rewards and `SortedByNumber` three. A set that is
// no object gives none.
std::vector<std::string> rewards(const nlohmann::json& set, Order order) {
    std::vector<std::string> out;
    if (!set.is_object()) return out;
    if (order == Order::Walked) {
        // `walkedCount` stops at the first missing key, so `at` finds every key up to the count
        // and does not throw.
        for (long long key = 1, count = walkedCount(set); key <= count; ++key)
            out.push_back(entryReward(set.at(std::to_string(key))));
        return out;
    }
    std::vector<std::pair<long long, std::string>> keyed;
    for (const auto& [key, entry] : set.items())
        if (auto number = wholeKey(key)) keyed.emplace_back(*number, entryReward(entry));
    // The object hands out its keys in text order, "10" before "2", so they are sorted again by
    // value.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, reward] : keyed)
        out.push_back(std::move(reward));
    return out;
}

// Qualities are worked out once per slot before sorting, so comparisons need no parsing. Slots "2"
// and "10" of quality 4 and "1" of quality 5 come out as "1", "10", "2".
std::vector<std::string> poolOrder(const nlohmann::json& pool) {
    std::vector<std::pair<int, std::string>> slots;
    if (pool.is_object())
        for (const auto& [key, slot] : pool.items())
            slots.emplace_back(slotQuality(slot), key);
    std::sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) {
        // Keys are unique within an object, so the tie-break leaves no two slots equal and the
        // order is the same each time.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> keys;
    for (auto& [quality, key] : slots)
        keys.push_back(std::move(key));
    return keys;
}

}  // namespace prizeLists

const nlohmann::json& activeEggGiftCfg::setFor(const nlohmann::json& state) {
    const bool first = engine::numberOrTextOf(engine::member(state, "code")) == 1.0;
    return row(first ? 1 : 2);
}

const nlohmann::json& activesecretlabrandcfg::poolFor(const nlohmann::json& state) {
    const auto code = idText(engine::member(state, "code"));
    // Only a code without a text form falls back to "1"; a code that names no pool is looked up as
    // it is.
    return get(code ? *code : "1");
}
