/*
 * Turns the loosely typed JSON record into the numbers, texts and choices the screens draw. Apart
 * from `current`, the readers of the record take it as an argument, and the time-based ones take
 * the time too, so they keep no state between calls. Fields are read through `whole` or the
 * engine's JSON helpers, and each function then picks its own fallback for a missing value. Limits
 * and prices come from the config tables, not from the record.
 */
#include "app/ui/worldNpc/WorldNpcRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/config/gameConfig/worldBaseCfg.h"
#include "app/config/gameConfig/worldBuffCfg.h"
#include "app/models/Expendition.h"
#include "engine/core/JsonRead.h"

namespace WorldNpcRecord {

namespace {
// A whole number, or text holding one, both count; otherwise the result is empty and the caller
// decides what that means.
std::optional<long long> whole(const nlohmann::json& record, const char* key) {
    return engine::wholeOrTextOf(engine::member(record, key), key);
}
}  // namespace

const nlohmann::json& current() {
    return Expendition::instance().getWorldNpcData();
}

// With `st` 100 and `et` 200, 99 is Before, 100 and 200 are Open and 201 is Ended. At 200
// `secondsToEnd` is already 0 while the phase is still Open.
Phase phaseAt(const nlohmann::json& record, long long now) {
    const auto start = whole(record, "st");
    const auto end = whole(record, "et");
    if (!start || !end) return Phase::Ended;
    if (now < *start) return Phase::Before;
    if (now <= *end) return Phase::Open;
    return Phase::Ended;
}

std::string hoursMinutesSeconds(long long seconds) {
    seconds = std::max(0LL, seconds);
    char text[32];
    // Hours are not wrapped into days: 3725 gives 01:02:05 and 90000 gives 25:00:00.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

long long secondsToStart(const nlohmann::json& record, long long now) {
    // A missing `st` is replaced by `now`, which makes the difference 0; `secondsToEnd` does the
    // same with `et`.
    return std::max(0LL, whole(record, "st").value_or(now) - now);
}

long long secondsToEnd(const nlohmann::json& record, long long now) {
    return std::max(0LL, whole(record, "et").value_or(now) - now);
}

std::optional<std::string> outsideWindowKey(const nlohmann::json& record, long long now) {
    switch (phaseAt(record, now)) {
        case Phase::Before:
            return "worldNpc_notStart";
        case Phase::Ended:
            return "worldNpc_ActivityEnd";
        case Phase::Open:
            break;
    }
    return std::nullopt;
}

long long bought(const nlohmann::json& record, int slot) {
    const nlohmann::json& counts = engine::member(record, "buybuff");
    // Slots count from 1 and the array from 0, so slot 2 reads the second entry. The range test
    // has to come before the index; an array too short for the slot counts as nothing bought.
    if (!counts.is_array() || slot < 1 || static_cast<std::size_t>(slot) > counts.size()) return 0;
    const auto count = engine::wholeOrTextOf(counts[static_cast<std::size_t>(slot) - 1], "buybuff");
    if (!count) return 0;
    // With a `num` of 5, a stored 7 reads as 5 and a stored -1 as 0, so callers can compare the
    // result with `num` directly.
    return std::clamp(*count, 0LL, worldBuffCfg::num(slot));
}

long long cooldownLeft(const nlohmann::json& record, long long now) {
    const long long end = whole(record, "cd").value_or(0);
    if (end <= 0) return 0;
    return std::max(0LL, end - now);
}

long long speedPrice(double secondsLeft) {
    // Written as a negated test so that NaN also costs nothing, as zero and negative times do.
    if (!(secondsLeft > 0)) return 0;
    // With a `pgem` of 0.1, 61 seconds come to 6.1 and cost 7 gems.
    return static_cast<long long>(std::ceil(secondsLeft * worldBaseCfg::pgem()));
}

std::optional<int> skill(const nlohmann::json& record) {
    const auto key = whole(record, "buff");
    if (!key || *key < 1 || *key > 4) return std::nullopt;
    return static_cast<int>(*key);
}

std::string skillText(const nlohmann::json& record) {
    const auto key = skill(record);
    return key ? getlocal("worldNpc_skill_" + std::to_string(*key)) : std::string();
}

long long hitPoints(const nlohmann::json& record) {
    return std::max(0LL, whole(record, "hp").value_or(0));
}

long long maxHitPoints(const nlohmann::json& record) {
    return std::max(0LL, whole(record, "maxhp").value_or(0));
}

std::string hitPointText(const nlohmann::json& record) {
    return std::to_string(hitPoints(record)) + "/" + std::to_string(maxHitPoints(record));
}

std::string bossTitle(const nlohmann::json& record) {
    const nlohmann::json& name = engine::member(record, "bossName");
    // An empty name, or one that is not text, also falls back to the localized name.
    const std::string shown = name.is_string() && !name.get<std::string>().empty()
                                  ? name.get<std::string>()
                                  : getlocal("worldboss_name");
    return shown + " Lv." + std::to_string(whole(record, "bossLv").value_or(0));
}

std::optional<long long> rank(const nlohmann::json& record) {
    const auto place = whole(record, "rank");
    if (!place || *place < 1) return std::nullopt;
    return place;
}

std::vector<RankRow> rankRows(const nlohmann::json& record) {
    std::vector<RankRow> rows;
    const nlohmann::json& list = engine::member(record, "ranklist");
    if (!list.is_array()) return rows;
    for (const nlohmann::json& row : list) {
        // Values after the fourth are ignored. An unreadable damage does not drop the row; it
        // counts as 0.
        if (!row.is_array() || row.size() < 4) continue;
        rows.push_back({engine::valueText(row[0]), engine::valueText(row[1]), engine::valueText(row[2]),
                        engine::numberOrTextOf(row[3]).value_or(0)});
    }
    return rows;
}

bool autoOn(const nlohmann::json& record) {
    return whole(record, "auto").value_or(0) == 1;
}

bool mayUseAuto(long long vipLevel) {
    return engine::numberOr(engine::member(vipCfg::row(vipLevel), "worldAuto"), 0) >= 1;
}

std::optional<long long> autoVipLevel() {
    // Goes up from level 0 and stops at the first match: with `worldAuto` 0, 0, 2, 2 the answer is
    // level 2. The test is for exactly 2, whereas `mayUseAuto` accepts 1 or more.
    for (long long level = 0; level < vipCfg::rowCount(); ++level)
        if (engine::numberOr(engine::member(vipCfg::row(level), "worldAuto"), 0) == 2) return level;
    return std::nullopt;
}

}  // namespace WorldNpcRecord
