/*
 * Derives VIP levels from the unbroken run of rows starting at 0. rowCount finds that run, and the
 * highest level, the level lookup and the daily counts all rest on it.
 */
#include "app/config/gameConfig/vipCfg.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(vipCfg);

long long vipCfg::rowCount() {
    const auto& rows = table().data();
    long long count = 0;
    // A table of n rows has at most n keys, which bounds the walk.
    while (count < static_cast<long long>(rows.size()) && row(count).is_object())
        ++count;
    return count;
}

long long vipCfg::highestLevel() {
    return std::max(0LL, rowCount() - 1);
}

long long vipCfg::levelOf(double buyg) {
    long long level = 0;
    const long long count = rowCount();
    // Starts at 1 because level 0 needs no recharge. The walk stops at the first cost that is
    // missing or too high, so costs must rise with the level.
    for (long long next = 1; next < count; ++next) {
        auto cost = engine::numberOf(engine::member(row(next), "costCash"));
        if (!cost || *cost > buyg) break;
        level = next;
    }
    return level;
}

long long vipCfg::countLeft(std::string_view field, long long level, long long used) {
    // highestLevel is never below 0, which keeps the clamp's bounds in order even for an empty
    // table.
    const auto& value = engine::member(row(std::clamp(level, 0LL, highestLevel())), field);
    const long long count = engine::wholeOr(value, 0, field);
    // Checked before subtracting, or unlimited would come out as 0.
    if (count == -1) return -1;
    return std::max(0LL, count - used);
}
