#pragma once
// The world boss by level, keyed "800001" and on (800000 + the boss level): each row a list of 17 values
// in the order of `npcCfg`'s fields, position 1 the boss ship ("90001"), 4 the boss level and 10 a value
// that grows with the level past 2^31, so the numbers are read as 64-bit integers.

#include <optional>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class worldNpcCfg : public TableView<worldNpcCfg> {
  public:
    static constexpr const char* tableName = "worldNpcCfg";
    static constexpr int kFirstKey = 800000;
    static constexpr int kPositions = 17;

    // The number at `position` (1 to 17) of the boss of `level`; nothing without that row or number.
    static std::optional<long long> number(int level, int position);
    // The boss ship of `level` (position 1); empty without the row.
    static std::string ship(int level);
};
