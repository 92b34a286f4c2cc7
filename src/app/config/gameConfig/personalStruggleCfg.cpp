/*
 * Registers the personal struggle table and reads its level bands and worship choices. Both are
 * maps with numbered keys, which `numbered` turns into lists in number order; the public methods
 * then address them by position from 1. `bands` feeds `band` and `bandOf`, and `worshipChoices`
 * feeds `worshipPrice`. The lists are rebuilt from the table on each call, so results are copies
 * that callers may keep.
 */
#include "app/config/gameConfig/personalStruggleCfg.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "app/config/gameConfig/Reward.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_TABLE(personalStruggleCfg);

namespace {

// The records of a map keyed "1", "2", ... in the order of their numbers; other keys are skipped.
std::vector<nlohmann::json> numbered(const nlohmann::json& map) {
    std::vector<std::pair<long long, nlohmann::json>> found;
    for (const auto& [key, value] : engine::objectOr(map).items()) {
        long long number = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        // The number must use up the whole key, so "2a" is skipped although it starts with a
        // digit.
        if (error != std::errc() || end != key.data() + key.size()) continue;
        found.emplace_back(number, value);
    }
    // A json object hands out its keys in text order, where "10" comes before "2"; sorting by
    // number puts 2 first.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<nlohmann::json> records;
    for (auto& [number, value] : found)
        records.push_back(std::move(value));
    return records;
}

}  // namespace

std::vector<personalStruggleCfg::Band> personalStruggleCfg::bands() {
    std::vector<Band> result;
    for (const nlohmann::json& record : numbered(get("battlelevel"))) {
        const auto down = engine::wholeOf(engine::member(record, "levelDown"), "levelDown");
        const auto up = engine::wholeOf(engine::member(record, "levelUp"), "levelUp");
        // A band needs both ends. Leaving one out moves the later bands up a place, which changes
        // the numbers `band` finds them by.
        if (!down || !up) {
            engine::log("personalStruggleCfg: a level band without levelDown and levelUp is left out");
            continue;
        }
        result.push_back({*down, *up});
    }
    return result;
}

std::optional<personalStruggleCfg::Band> personalStruggleCfg::band(long long number) {
    const auto all = bands();
    // Numbers start at 1, so with three bands 1 to 3 are valid, and 0 and 4 give nothing.
    if (number < 1 || number > static_cast<long long>(all.size())) return std::nullopt;
    return all[static_cast<std::size_t>(number - 1)];
}

std::optional<personalStruggleCfg::Band> personalStruggleCfg::bandOf(long long level) {
    const auto all = bands();
    if (all.empty()) return std::nullopt;
    // Both ends belong to the band, and where bands overlap the earlier one wins.
    for (const Band& band : all)
        if (level >= band.levelDown && level <= band.levelUp) return band;
    // A level outside the bands gets the last one. With bands 30 to 50 and 51 to 80, level 90
    // gives 51 to 80, and so does level 20.
    return all.back();
}

std::vector<nlohmann::json> personalStruggleCfg::worshipChoices() {
    return numbered(get("worship"));
}

// The price is the count of the first entry in the choice's `cost`, which is written as a reward
// string.
std::optional<long long> personalStruggleCfg::worshipPrice(long long choice) {
    const auto choices = worshipChoices();
    // The same numbering from 1 as in `band`; the check also covers an empty list.
    if (choice < 1 || choice > static_cast<long long>(choices.size())) return std::nullopt;
    const RewardList cost = parseReward(
        engine::textOr(engine::member(choices[static_cast<std::size_t>(choice - 1)], "cost"), ""));
    // A missing `cost` is parsed as empty text, and `front` must not be called on an empty list.
    if (cost.empty()) return std::nullopt;
    return cost.front().count;
}
