#pragma once
// The player's arena as the server last sent it: the arena table (`info`: rank, score, fights left, fights
// bought, exchange counts) and the rival list, each replaced whole by its fill, and the ranks gained by the
// last table (`rankDiff`: old rank minus new, positive when the player climbed). Before the first fill
// both are empty records and every figure reads 0.

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/models/ArenaRival.h"

class Arena {
  public:
    static Arena& instance();

    // First the rank difference against the stored table, then the table is stored whole.
    void updateArena(const nlohmann::json& table);
    void updateJinjilist(const nlohmann::json& list);
    const nlohmann::json& getArenaData() const { return arena_; }
    const nlohmann::json& getArenaJinjilist() const { return jinjilist_; }

    // The stored rank minus `newRank` when the stored table has `info`, else 0.
    void updateRankDiff(const nlohmann::json& newRank);
    long long getRankDiff() const { return rankDiff_; }
    // `info.rank` (a number or its decimal text), 0 when the table is empty.
    long long getMyRank() const;
    // The arena score that the own rank pays (`arenaScoreCfg`), raised by the country-battle arena buff's
    // fraction while the buff runs (its start and end included), rounded down; 0 when the table is empty
    // and for an unranked player (rank 0 or below), who is paid nothing.
    long long getMyScore() const;
    // The section 1 to 4 of `gameCfg.arenarankcfg` holding the rank; 0 when none does.
    static int getSectionIndex(double rank);
    // A rank as the server sends it, a number or its decimal text; nothing for anything else.
    static std::optional<long long> rankValue(const nlohmann::json& value);
    // The rival list's entries that can be read (ArenaRival), in the server's order.
    std::vector<ArenaRival> getRivals() const;

    // Both parts empty again; `rankDiff` stays until the next table.
    void clear();
    void reset();

  private:
    Arena() = default;

    nlohmann::json arena_ = nlohmann::json::object();
    nlohmann::json jinjilist_ = nlohmann::json::object();
    long long rankDiff_ = 0;
};
