/*
 * Answers the rank screens' questions from two sources: the player's state in the MilitaryRank
 * model and the fixed rows of the rank and skill tables. Nothing is cached here, so each call
 * reflects the model as it is then. The row lookup is the shared gate: gems, gold, honour needed
 * and privilege all go through it and fall back when the rank lies outside the table.
 */
#include "app/ui/militaryRank/MilitaryRankRules.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/miliSkillCfg.h"
#include "app/config/gameConfig/militaryRankCfg.h"
#include "app/models/MilitaryRank.h"
#include "engine/core/JsonRead.h"

namespace MilitaryRankRules {

namespace {

const nlohmann::json& data() {
    return MilitaryRank::instance().getMilitaryrankData();
}

// Whole values print without decimals; others lose their trailing zeros: 2.5 becomes "2.500000",
// then "2.5".
std::string number(double value) {
    const double rounded = std::round(value);
    if (std::abs(value - rounded) < 1e-9) return std::to_string(static_cast<long long>(rounded));
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

}  // namespace

long long level() {
    return MilitaryRank::instance().getMilitaryRankLV();
}

double honour() {
    return engine::numberOr(engine::member(data(), "tcredit"), 0);
}

long long topRank() {
    return militaryRankCfg::rowCount();
}

const nlohmann::json& row(long long rank) {
    // A static null gives out-of-range ranks a reference that outlives the call.
    static const nlohmann::json none;
    if (rank < 1 || rank > topRank()) return none;
    return militaryRankCfg::row(rank);
}

long long gems(long long rank) {
    return engine::wholeOr(engine::member(row(rank), "gem"), 0, "gem");
}

long long gold(long long rank) {
    return engine::wholeOr(engine::member(row(rank), "gold"), 0, "gold");
}

long long military(long long rank) {
    return engine::wholeOr(engine::member(row(rank), "military"), 0, "military");
}

bool canClaim() {
    // The fallback of 0 means an absent flag counts as not yet taken.
    return engine::wholeOr(engine::member(data(), "rflag"), 0, "rflag") == 0 && gems(level()) > 0;
}

bool canPromote() {
    const long long next = level() + 1;
    // The bound is tested first, so the top rank is refused before its missing next row could read
    // as needing 0 honour.
    return next <= topRank() && honour() >= static_cast<double>(military(next));
}

std::string rankName(long long rank) {
    return getlocal("militaryRank_Name" + std::to_string(rank));
}

std::string rankImage(long long rank) {
    const long long shown = rank >= 1 && rank <= topRank() ? rank : 1;
    return "ccs/UiImages/icon/military_" + std::to_string(shown) + ".jpg";
}

std::optional<int> privilegeOf(long long rank) {
    const std::string key = engine::valueText(engine::member(row(rank), "liberty"));
    // "m" alone is too short to hold a number.
    if (key.size() < 2 || key[0] != 'm') return std::nullopt;
    const std::string digits = key.substr(1);
    // At most three digits pass, so stoi can neither throw nor overflow: "m12" gives 12, while
    // "m1x" and "m1234" give none.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) return std::nullopt;
    return std::stoi(digits);
}

std::optional<long long> rankOfPrivilege(int n) {
    // Ranks are tried upwards, so the lowest one wins if two rows share a privilege.
    for (long long rank = 1; rank <= topRank(); ++rank)
        if (privilegeOf(rank) == n) return rank;
    return std::nullopt;
}

std::string privilegeValueText(int n) {
    const nlohmann::json& skill = miliSkillCfg::get("m" + std::to_string(n));
    const double value = engine::numberOr(engine::member(skill, "v"), 0);
    const bool percent = engine::wholeOr(engine::member(skill, "t"), 0, "t") == 1;
    // Only the plus is added here; a negative number brings its own minus.
    return (value >= 0 ? "+" : "") + number(value) + (percent ? "%" : "");
}

std::string privilegeName(int n) {
    return getlocal("militaryRank_Privilege" + std::to_string(n));
}

}  // namespace MilitaryRankRules
