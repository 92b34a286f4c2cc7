#pragma once
// The server's expedition counters of the day (`expenditionData`, the `info` of the expedition part of a
// reply, replaced whole by each fill): the arena part `jingji`, the pirate fights used per row `pirate`
// (six numbers), the quiz `answers`, `oil`, `saodang`, the oil-field defence `defense` and the world boss
// `worldnpc`. An empty record before the first fill and after `clear`; a part the record lacks reads as
// null, and the counts read from it as 0. Per account: the logout empties it.

#include <nlohmann/json.hpp>

class Expendition {
  public:
    static Expendition& instance();

    // The record becomes the part's `info`, whole.
    void update(const nlohmann::json& serverData);
    const nlohmann::json& getExpenditionData() const { return expenditionData; }
    const nlohmann::json& getArenaData() const;
    const nlohmann::json& getPirateData() const;
    const nlohmann::json& getAnswersData() const;
    const nlohmann::json& getOilData() const;
    const nlohmann::json& getSaoDangData() const;
    const nlohmann::json& getDefenseData() const;
    const nlohmann::json& getWorldNpcData() const;

    // Fights used today on pirate row 1 to 6; 0 when the list is shorter or holds no number there.
    long long pirateUsed(int row) const;
    // The fights left today on pirate row 1 to 6 whatever the row's level: the VIP level's daily
    // allowance `vipCfg`[vip].rob[row] less the fights used.
    long long pirateLeft(int row) const;
    // The tries left of expedition mode 1 to 12, never below 0: modes 1 and 2 sum `pirateLeft` over their
    // three rows that the player's level opens (bounded as a whole), 3 the free defence resets left, 4 the
    // player's plunder attempts, 5 the arena fights left, 6 one, 7 none while the world boss's window is
    // open or after it, else the seconds to its start; 0 for any other mode.
    long long getLeftNum(int modeId) const;
    // `gameCfg.defencefailcnt` less the defence fights used, not bounded.
    long long getDefenseCanChallengeNum() const;
    static long long getPirateCostOil(int row);

    void clear();

    nlohmann::json expenditionData = nlohmann::json::object();

  private:
    Expendition() = default;
};
