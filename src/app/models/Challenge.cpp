/*
 * Reads the campaign record defensively: a missing field, a wrong type or an unreadable id falls
 * back to a default instead of failing. Stage ids are turned into numbers to step to a neighbour
 * or to compare, then written back as text and looked up in the stage tables, because only a row
 * proves that a stage exists. The questions about the current gate and chapter start from the
 * highest cleared id and step once from it, while the gate totals walk the consecutive ids of a
 * gate. Nothing is cached, so an answer follows the record held at the moment of the call.
 */
#include "app/models/Challenge.h"

#include <algorithm>
#include <cstdio>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/challengeCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/spechallengeCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

namespace {

// The stage id's whole number, or nothing for a text that is not one.
std::optional<long long> stageNumber(const std::string& stageId) {
    // At most 15 digits are accepted, so the multiplication below stays far inside the range of
    // long long.
    if (stageId.empty() || stageId.size() > 15) return std::nullopt;
    long long value = 0;
    for (char c : stageId) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Pads to at least two digits and never cuts: 7 gives "07", 123 stays "123". The 24 bytes hold the
// longest long long with its sign and terminator.
std::string twoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

}  // namespace

Challenge& Challenge::instance() {
    static Challenge challenge;
    return challenge;
}

void Challenge::update(const nlohmann::json& record) {
    // Whatever arrives, the held value stays an object; a reply part of another type empties the
    // progress.
    challengeData_ = record.is_object() ? record : nlohmann::json::object();
}

void Challenge::clear() {
    challengeData_ = nlohmann::json::object();
}

std::string Challenge::getMaxId(bool isElite) const {
    const std::string cleared =
        engine::valueText(engine::member(challengeData_, isElite ? "smaxid" : "jmaxid"));
    if (cleared.empty() || cleared == "0") return isElite ? kNoEliteCleared : kNoNormalCleared;
    return cleared;
}

long long Challenge::getAttackedNum(const std::string& stageId, bool isElite) const {
    const nlohmann::json& entry =
        engine::member(engine::member(challengeData_, isElite ? "sinfo" : "jinfo"), stageId);
    // `listAt` counts positions from 1, here and in the other lookups of this class.
    return engine::wholeOr(listAt(entry, 2), 0, "attacks today");
}

long long Challenge::getStar(const std::string& stageId, bool isElite) const {
    const auto stage = stageNumber(stageId);
    const auto max = stageNumber(getMaxId(isElite));
    // An id that is not a number cannot be placed before or after the highest cleared stage, so it
    // has no stars.
    if (!stage || !max) return 0;
    const nlohmann::json& entry =
        engine::member(engine::member(challengeData_, isElite ? "sinfo" : "jinfo"), stageId);
    if (!entry.is_null()) return *stage <= *max ? engine::wholeOr(listAt(entry, 1), 0, "stage stars") : 0;
    // With "100106" as the highest cleared stage and no entries, "100104" gives 3 and "100106"
    // itself gives 0.
    return *stage < *max ? 3 : 0;
}

long long Challenge::getRestTimes(const std::string& stageId) const {
    const nlohmann::json& entry = engine::member(engine::member(challengeData_, "jinfo"), stageId);
    return engine::wholeOr(listAt(entry, 3), 0, "resets today");
}

long long Challenge::getSweepCount() const {
    return engine::wholeOr(engine::member(engine::member(challengeData_, "flags"), "sdcount"), 0,
                           "sweeps used");
}

long long Challenge::getLastSweepCount() const {
    // This is the VIP level, not the player's level.
    const long long level = Player::instance().vip();
    return vipCfg::countLeft("saodangcishu", level, getSweepCount());
}

std::string Challenge::getNextChallengeId(const std::string& stageId) const {
    const auto number = stageNumber(stageId);
    // The digits at positions 1 to 3 are read below without further checks: the parsed number
    // proves that they are digits, the length that they exist.
    if (!number || stageId.size() < 4) return stageId;
    const std::string next = std::to_string(*number + 1);
    if (!stageRow(next, false).is_null()) return next;
    const int chapterDigit = stageId[1] - '0';
    // Gate numbers run on through the whole campaign, so the same next gate is tried first under
    // this chapter digit and then under the following one. After the last stage of gate 1,
    // "100106" say, "100107" has no row and "100201" is tried, then "110201".
    const std::string nextGate = twoDigits((stageId[2] - '0') * 10 + (stageId[3] - '0') + 1);
    const std::string sameChapter = "1" + std::to_string(chapterDigit) + nextGate + "01";
    if (!stageRow(sameChapter, false).is_null()) return sameChapter;
    const std::string nextChapter = "1" + std::to_string(chapterDigit + 1) + nextGate + "01";
    if (!stageRow(nextChapter, false).is_null()) return nextChapter;
    // At the end of the campaign the id comes back unchanged, which keeps the current gate and
    // chapter on the last ones.
    return stageId;
}

long long Challenge::getCurIndex(bool isElite) const {
    const std::string cleared =
        engine::valueText(engine::member(challengeData_, isElite ? "smaxid" : "jmaxid"));
    if (cleared.empty() || cleared == "0") return 1;
    if (isElite) {
        const auto number = stageNumber(cleared);
        if (!number) return 1;
        // The last two digits are the elite number: "100007" cleared makes stage 8 the current
        // one.
        const long long stage = *number % 100 + 1;
        // Without a usable `max_chapter` the fallback is the stage itself, so no cap applies.
        const long long top = engine::wholeOr(gameCfg::get("max_chapter"), stage, "max_chapter");
        return std::min(stage, top);
    }
    // The current gate is that of the stage after the highest cleared one: if "100106" leads to
    // "100201", digits 3 and 4 give gate 2.
    const std::string next = getNextChallengeId(cleared);
    if (next.size() < 4 || !stageNumber(next)) return 1;
    return (next[2] - '0') * 10 + (next[3] - '0');
}

long long Challenge::getCurChapter(bool isElite) const {
    const std::string cleared =
        engine::valueText(engine::member(challengeData_, isElite ? "smaxid" : "jmaxid"));
    if (cleared.empty() || cleared == "0") return 1;
    if (isElite) {
        const auto number = stageNumber(cleared);
        if (!number) return 1;
        // Four elite stages make a chapter. With 7 cleared, 7 / 4 + 1 is chapter 2, where stage 8
        // lies; with 8 cleared, 8 / 4 + 1 is chapter 3, where stage 9 begins.
        const long long chapter = *number % 100 / 4 + 1;
        // Past the last elite stage the next one's chapter would lie beyond the campaign.
        const long long chapters = engine::wholeOr(gameCfg::get("max_chapter"), 0, "max_chapter") / 4;
        return chapters > 0 ? std::min(chapter, chapters) : chapter;
    }
    // The chapter digit counts from 0 and this answer from 1, hence the addition.
    return getGeneralBigChapter(getNextChallengeId(cleared)) + 1;
}

std::string Challenge::getNextEliteChallengeId(const std::string& stageId) const {
    const auto number = stageNumber(stageId);
    if (!number) return stageId;
    // Only the elite number is stepped, so "100007" asks the elite table for "100008".
    const std::string next = eliteStageId(*number % 100 + 1);
    return stageRow(next, true).is_null() ? stageId : next;
}

int Challenge::getSmallChallengeNum(long long chapter, long long gate) const {
    const std::string first = getMinChallengeIdByChapterAndIndex(chapter, gate);
    const auto start = stageNumber(first);
    if (!start) return 0;
    int count = 0;
    // The stage part of an id has two digits, so 99 is the most a gate can hold; one step further,
    // "100101" would reach "100200", which belongs to the next gate's range.
    while (count < 99 && !stageRow(std::to_string(*start + count), false).is_null())
        ++count;
    return count;
}

// Chapter 2 and gate 12 give "111201". The gate is the campaign-wide number, not one restarted in
// each chapter.
std::string Challenge::getMinChallengeIdByChapterAndIndex(long long chapter, long long gate) {
    return "1" + std::to_string(chapter - 1) + twoDigits(gate) + "01";
}

// Relies on a gate's stages being numbered without gaps from 01: six rows for chapter 1, gate 1
// give "100106".
std::string Challenge::getMaxChallengeIdByChapterAndIndex(long long chapter, long long gate) const {
    return "1" + std::to_string(chapter - 1) + twoDigits(gate) +
           twoDigits(getSmallChallengeNum(chapter, gate));
}

long long Challenge::getMaxChallengeStar(long long chapter, long long gate) const {
    const int count = getSmallChallengeNum(chapter, gate);
    // Leaves early for a gate without rows, which would otherwise divide by zero below.
    if (count == 0) return 0;
    const auto first = stageNumber(getMinChallengeIdByChapterAndIndex(chapter, gate));
    if (!first) return 0;
    long long stars = 0;
    for (int i = 0; i < count; ++i)
        stars += getStar(std::to_string(*first + i), false);
    // Whole-number division: five stages with 3 stars and one with 2 add up to 17, and 17 / 6
    // gives level 2. Level 3 therefore needs 3 stars on each stage.
    return stars / count;
}

std::vector<std::string> Challenge::getDrop(const std::string& stageId, bool isElite) const {
    const nlohmann::json& row = stageRow(stageId, isElite);
    const nlohmann::json& types = engine::member(row, "itemType");
    if (!types.is_array() || types.empty()) return {"-1_1"};
    const nlohmann::json& ids = engine::member(row, "itemId");
    std::vector<std::string> drops;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const long long type = engine::wholeOr(types[i], 0, "drop type");
        // A type of 0 or an unreadable one marks an unused place. If all places are such, the
        // result is an empty list, not the "-1_1" placeholder.
        if (type == 0) continue;
        // The id is taken from the place of the type, not from the number of drops so far, so a
        // skipped place does not shift the pairs that follow.
        drops.push_back(std::to_string(type) + "_1_" +
                        engine::valueText(listAt(ids, static_cast<long long>(i) + 1)));
    }
    return drops;
}

bool Challenge::isChestCollected(const std::string& stageId) const {
    const nlohmann::json& arrow = engine::member(engine::member(challengeData_, "rewardinfo"), "arrow");
    return engine::wholeOr(engine::member(arrow, stageId), 0, "chest opened") == 1;
}

long long Challenge::getRewardButtonStatus(bool isElite, long long chapter, long long row) const {
    const nlohmann::json& states = engine::member(getAllRewardButtonStatus(), isElite ? "s" : "j");
    // The states are nested lists, first by chapter and then by row, both counted from 1.
    return engine::wholeOr(listAt(listAt(states, chapter), row), 0, "star reward state");
}

const nlohmann::json& Challenge::getAllRewardButtonStatus() const {
    return engine::member(challengeData_, "rewardinfo");
}

int Challenge::getGeneralBigChapter(const std::string& stageId) {
    if (stageId.size() < 2 || stageId[1] < '0' || stageId[1] > '9') return 0;
    return stageId[1] - '0';
}

long long Challenge::getDayAtkCount(const std::string& stageId, bool isElite) const {
    // A stage without a row allows 0 attacks, so `getAttacksLeft` also answers 0 for it.
    return (isElite ? spechallengeCfg::dayAtkCount(stageId) : challengeCfg::dayAtkCount(stageId)).value_or(0);
}

long long Challenge::getAttacksLeft(const std::string& stageId, bool isElite) const {
    return std::max(0LL, getDayAtkCount(stageId, isElite) - getAttackedNum(stageId, isElite));
}

int Challenge::getGateNumber(const std::string& stageId) {
    if (stageId.size() < 4) return 0;
    const char tens = stageId[2], ones = stageId[3];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return 0;
    return (tens - '0') * 10 + (ones - '0');
}

std::string Challenge::eliteStageId(long long number) {
    return "1000" + twoDigits(number);
}

const nlohmann::json& Challenge::stageRow(const std::string& stageId, bool isElite) {
    return isElite ? spechallengeCfg::get(stageId) : challengeCfg::get(stageId);
}

namespace {
// Hands the "challenge" part of the server data to the singleton.
const ModelCenter::Registration kModel({
    .name = "Challenge",
    .dataKey = "challenge",
    .update = [](const nlohmann::json& part) { Challenge::instance().update(part); },
    // The campaign progress is the account's own: the next account never starts from this one's.
    .accountReset = [] { Challenge::instance().reset(); },
});
const engine::ResetRegistry::Entry kReset{"Challenge", engine::ResetRegistry::Layer::Game,
                                          [] { Challenge::instance().reset(); }};
}  // namespace
