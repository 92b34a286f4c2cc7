#pragma once
// The world boss's damage-rank rewards: lists 1 and 2, each mapping band keys "1" to "11" to the band's
// first and last rank (`rankUp`, `rankDown`) and its gift (a reward string). The bands of a list touch
// without gaps from rank 1 to 9999999.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"

class worldRewardCfg : public TableView<worldRewardCfg> {
  public:
    static constexpr const char* tableName = "worldRewardCfg";

    struct Band {
        std::string key;
        long long rankUp = 0;
        long long rankDown = 0;
        std::string gift;
    };

    // The bands of `list` in numeric key order (band 10 after band 9); none for a list without a row.
    static std::vector<Band> bands(int list);
    // The band of `list` that holds `rank`; nothing for a rank below 1 or one no band holds.
    static std::optional<Band> bandOf(int list, long long rank);
};
