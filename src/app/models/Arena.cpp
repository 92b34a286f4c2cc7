/*
 * Holds the player's ladder state from two separately delivered server parts and works out rank,
 * payout and climb from it. A table fill also settles the rank difference, while rank and score
 * are computed anew on each call, the score from the rank, the score config and a buff held by
 * Buff. Rivals stay raw JSON until getRivals parses them. The registrations at the end route the
 * fills and resets to the one instance.
 */
#include "app/models/Arena.h"

#include <cmath>
#include <cstdlib>

#include "app/config/gameConfig/arenaScoreCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/models/Buff.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

std::optional<long long> Arena::rankValue(const nlohmann::json& value) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // strtod consumes nothing from an empty text and leaves `end` on its terminator, so
        // emptiness needs its own test. "12" passes; "12a" stops at the a and gives nothing.
        if (text.empty() || *end != '\0') return std::nullopt;
        return engine::wholeNumber(number, "arena rank");
    }
    return engine::wholeOf(value, "arena rank");
}

Arena& Arena::instance() {
    static Arena arena;
    return arena;
}

void Arena::updateArena(const nlohmann::json& table) {
    // Must run before the assignment: the difference needs the old rank, which the next line
    // overwrites.
    updateRankDiff(engine::member(engine::member(table, "info"), "rank"));
    arena_ = table.is_object() ? table : nlohmann::json::object();
}

void Arena::updateJinjilist(const nlohmann::json& list) {
    jinjilist_ = list.is_object() ? list : nlohmann::json::object();
}

void Arena::updateRankDiff(const nlohmann::json& newRank) {
    const auto& info = engine::member(arena_, "info");
    if (!info.is_object()) {
        rankDiff_ = 0;
        return;
    }
    // A stored rank of 50 and a new one of 42 give 8.
    rankDiff_ = rankValue(engine::member(info, "rank")).value_or(0) - rankValue(newRank).value_or(0);
}

long long Arena::getMyRank() const {
    if (arena_.empty()) return 0;
    return rankValue(engine::member(engine::member(arena_, "info"), "rank")).value_or(0);
}

long long Arena::getMyScore() const {
    if (arena_.empty() || getMyRank() <= 0) return 0;
    const double paid = arenaScoreCfg::score(getMyRank()).value_or(0);
    double score = paid;
    const nlohmann::json& bonus = Buff::instance().getcountryBattle2();
    const auto start = engine::numberOf(engine::member(bonus, "st"));
    const auto end = engine::numberOf(engine::member(bonus, "et"));
    const auto now = static_cast<double>(ModelServices::serverTime());
    // A buff lacking either time is ignored. With a paid score of 105 and `v` 0.1 the sum is
    // 115.5, floored to 115.
    if (start && end && *start <= now && now <= *end)
        score += paid * engine::numberOf(engine::member(bonus, "v")).value_or(0);
    return static_cast<long long>(std::floor(score));
}

std::vector<ArenaRival> Arena::getRivals() const {
    return ArenaRival::listOf(engine::member(jinjilist_, "list"));
}

int Arena::getSectionIndex(double rank) {
    return gameCfg::arenaRankSection(rank);
}

void Arena::clear() {
    arena_ = nlohmann::json::object();
    jinjilist_ = nlohmann::json::object();
}

void Arena::reset() {
    clear();
    rankDiff_ = 0;
}

namespace {
const ModelCenter::Registration kTable({
    .name = "Arena",
    .dataKey = "arena",
    .update = [](const nlohmann::json& part) { Arena::instance().updateArena(part); },
    // The ladder is the account's own: the next account never sees this one's rank or rivals.
    .accountReset = [] { Arena::instance().reset(); },
});
// Has no account reset of its own, since Arena's reset in the registration above empties the rival
// list too.
const ModelCenter::Registration kRivals({
    .name = "ArenaJinjilist",
    .dataKey = "jinjilist",
    .update = [](const nlohmann::json& part) { Arena::instance().updateJinjilist(part); },
});
const engine::ResetRegistry::Entry kReset{"Arena", engine::ResetRegistry::Layer::Game,
                                          [] { Arena::instance().reset(); }};
}  // namespace
