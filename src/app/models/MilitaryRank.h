#pragma once
// The player's military rank: the rank, exploit points, the day's pay and exploit chests, the privilege
// levels and honour points, as the server last sent them. It keeps the two badges of the rank tab and
// turns privileges into the bonus values that the reward screens show.
//
// Rank r from 2 grants privilege r - 1 through its `liberty` in `militaryRankCfg`; a privilege counts once
// a row at or below the current rank grants it. The highest rank is the table's last row. A per-account
// model: the logout returns it to its start state.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class MilitaryRank {
  public:
    // The privilege numbers ("m" followed by the number in `miliSkillCfg`).
    static constexpr int NormalChallengeGoldUp = 1;
    static constexpr int EliteChallengeGoldUp = 2;
    static constexpr int DonateConstructionUp = 3;
    static constexpr int EliteChallengeExpUp = 4;
    static constexpr int CommanderCenterGoldUp = 5;
    static constexpr int NormalChallengeExpUp = 6;
    static constexpr int CommanderCenterGoldUp7 = 7;
    static constexpr int WorldNpcDamageUp = 8;
    static constexpr int CommanderCenterGoldUp9 = 9;
    static constexpr int DonateGetUp = 10;
    static constexpr int OilSupplyUp = 11;
    static constexpr int CommanderCenterGoldUp12 = 12;
    static constexpr int MilitaryPointUp = 13;
    static constexpr int ArenaDailyScoreUp = 14;
    static constexpr int CountryBattleShiqiUp = 15;
    static constexpr int AllTankLifeUp = 16;

    // The privilege lists of the bonus readers, as the screens use them (their members do not follow the
    // single constants' names).
    static const std::vector<int> CommanderCenterGold;
    static const std::vector<int> NormalChallengeGold;
    static const std::vector<int> NormalChallengeExp;
    static const std::vector<int> EliteChallengeExp;
    static const std::vector<int> CountryBattleShiq;

    // One privilege's bonus: `type` 1 a percentage, 2 a flat bonus, 0 none; `lv` its reported level.
    struct Privilege {
        int type = 0;
        double value = 0;
        long long lv = 1;
    };

    static MilitaryRank& instance();

    // Takes the rank part whole and sets the pay and promotion badges.
    void update(const nlohmann::json& part);
    void clear();
    void reset() { clear(); }

    const nlohmann::json& getMilitaryrankData() const;
    const nlohmann::json& getMilitaryExploit() const;
    const nlohmann::json& getrinfo() const;
    // The current rank; 1 when the part holds none.
    long long getMilitaryRankLV() const;

    // The sum of `v` over the listed privileges that count at the current rank.
    double getMiliSkillBuff(const std::vector<int>& privileges) const;
    // `base` with the list's bonus, of the kind of the list's first privilege: a flat sum, or a percentage
    // in whole numbers (base x (100 + S) / 100); with `onlyIncrease` the bonus alone. Floored.
    long long getPrivilegeAddValue(const std::vector<int>& privileges, double base, bool onlyIncrease) const;
    // The privilege as the walked rank rows open it, with its level from `linfo` (1 when absent); a
    // negative level is not open.
    Privilege getKeyPrivilegeValue(int privilege) const;
    long long getPrivilegeValueAdd(int privilege, double base, bool onlyIncrease) const;

  private:
    MilitaryRank();
    ~MilitaryRank();
    // Whether a `militaryRankCfg` row at or below the current rank grants the privilege.
    bool granted(int privilege) const;

    std::unique_ptr<nlohmann::json> militaryrankData_;
};

// The badge picture of a rank, usable as a sprite-frame name (with "#") and as a texture name. A level
// that is not a whole number of 1 to the rank count (absent, or from another player's message) gives
// rank 1's badge.
std::string getMilitaryRankIconByKey(const nlohmann::json& level);
std::string getMilitaryRankIconByKey();
// A new, unattached node showing the badge of a privilege, "ccs/UiImages/militaryRank/privilege" and the
// number: a sprite of the picture's size at `scale`, which callers lay out by content size x scale.
std::shared_ptr<engine::Node> getMilitaryRankBuffByKey(int privilege, double scale = 1);
