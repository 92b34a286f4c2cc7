#pragma once
// What clearing each oil-field defence wave pays, keyed by the wave number: `gold`, and `drop`, the items as
// a reward string or "-1" for none.

#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"

class defenceRewardCfg : public TableView<defenceRewardCfg> {
  public:
    static constexpr const char* tableName = "defenceRewardCfg";
    static constexpr const char* kNoItems = "-1";

    static long long gold(int wave);
    // The wave's items, one reward string each; none for "-1" or a missing row.
    static std::vector<std::string> items(int wave);
    // The waves that pay items, from wave 1 upward over consecutive waves.
    static std::vector<int> wavesWithItems();
};
