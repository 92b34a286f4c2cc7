#pragma once
// What the world-boss screens read of the boss record (the `worldnpc` part of the expedition data): the
// fight window's phase and texts, the buff purchases, the cool-down and its price, the boss's state, the
// player's rank and the ranking rows, and the VIP rule of the automatic attack. Every reading is clamped
// to what the screens can show: a bad or missing field reads as nothing, never as a crash.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace WorldNpcRecord {

enum class Phase { Before, Open, Ended };

// The record as the expedition model holds it now.
const nlohmann::json& current();

// Before `st`, open from `st` to `et` (both included), ended after `et`. A record without a window counts
// as ended.
Phase phaseAt(const nlohmann::json& record, long long now);
// "%02d:%02d:%02d" of a duration; a negative one shows as 00:00:00.
std::string hoursMinutesSeconds(long long seconds);
// `st` − now and `et` − now, never below 0.
long long secondsToStart(const nlohmann::json& record, long long now);
long long secondsToEnd(const nlohmann::json& record, long long now);

// The toast of a challenge outside the window: "worldNpc_notStart" before it, "worldNpc_ActivityEnd"
// after it; nothing while it is open.
std::optional<std::string> outsideWindowKey(const nlohmann::json& record, long long now);

// The purchases of buff slot 1 or 2, clamped to 0..`num`.
long long bought(const nlohmann::json& record, int slot);

// The seconds of cool-down left: `cd` (the server time it ends, 0 none) − now, never below 0.
long long cooldownLeft(const nlohmann::json& record, long long now);
// The gems that end `secondsLeft` of cool-down: its seconds × `pgem`, rounded up.
long long speedPrice(double secondsLeft);

// The boss's current skill, 1-4; nothing for any other value.
std::optional<int> skill(const nlohmann::json& record);
// The side panel's text: "worldNpc_skill_" + the skill, empty without a skill.
std::string skillText(const nlohmann::json& record);

// Hit points as 64-bit numbers (0 when missing), and the bar's text "hp/maxhp".
long long hitPoints(const nlohmann::json& record);
long long maxHitPoints(const nlohmann::json& record);
std::string hitPointText(const nlohmann::json& record);
// The boss's name (the record's `bossName`, else "worldboss_name") and "Lv." with `bossLv` (0 missing).
std::string bossTitle(const nlohmann::json& record);

// The player's rank; nothing for a missing rank or one below 1.
std::optional<long long> rank(const nlohmann::json& record);
// One ranking row: [rank, name, level, damage].
struct RankRow {
    std::string rank;
    std::string name;
    std::string level;
    double damage = 0;
};
// The rows of `ranklist` in their order; rows shorter than four values are skipped.
std::vector<RankRow> rankRows(const nlohmann::json& record);

// The automatic attack is on at the server (`auto` 1).
bool autoOn(const nlohmann::json& record);
// The player's VIP level allows the automatic attack (`worldAuto` of that level 1 or more).
bool mayUseAuto(long long vipLevel);
// The first VIP level whose `worldAuto` is 2, which the screens name as the condition; nothing when none.
std::optional<long long> autoVipLevel();

}  // namespace WorldNpcRecord
