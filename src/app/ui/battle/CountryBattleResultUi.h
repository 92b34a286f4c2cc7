#pragma once
// The summary of one country-battle fight: each side's country, player and the morale it lost, the first
// side's military points, the two name plates and up to three reward icons. A screen that shows it makes it
// and hands it the fight through `setReward`; until then it shows its layout's placeholders.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "engine/core/Geometry.h"

class CountryBattleResultUi : public BaseUi {
  public:
    static constexpr int kRewardSlots = 3;
    static constexpr engine::Color3B kLossColor{227, 35, 20};

    CountryBattleResultUi();

    // `fontInfo`: the two sides, side 1 first, each [country 0-3, military points, morale lost];
    // `reward`: a reward string, "" for none; `attackpos` and `attackflag` are kept and not read;
    // `playerData`: the two players, the first with `name`, the second with `name` or, for a country's
    // computer defender, `id`.
    void setReward(const nlohmann::json& fontInfo, const std::string& reward, const nlohmann::json& attackpos,
                   const nlohmann::json& attackflag, const nlohmann::json& playerData);
    // One reward icon for each of the first three pieces of the reward, in the slots left to right.
    void addCommonItem();

    // The panel's own colour of a country (not the shared country colours); white for any other.
    static engine::Color3B countryColor(long long country);
    const std::vector<std::string>& splitedRewards() const { return splitedRewards_; }

  private:
    // Fills one side's line: the country name, the player line, the loss, glued end to end.
    void showSide(int side, const std::string& line);

    nlohmann::json fontInfo_;
    std::string reward_;
    nlohmann::json attackpos_;
    nlohmann::json attackflag_;
    nlohmann::json playerData_;
    std::vector<std::string> splitedRewards_;
};
