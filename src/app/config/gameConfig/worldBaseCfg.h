#pragma once
// The world boss's constants, one record: the daily starts `st1` and `st2` (seconds into the day), the
// window `lastt`, the cool-down `cdt` and the gems a second of it costs `pgem`, the kill reward `killgift`
// (a reward string), the level that opens it `startlevel`, `showadvance` (how many seconds before the start
// its entry shows) and `buffshipdmg` (pairs of a ship id and its bonus against the boss).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"

class worldBaseCfg : public TableView<worldBaseCfg> {
  public:
    static constexpr const char* tableName = "worldBaseCfg";

    // The reward string of the boss; empty when the table has none.
    static std::string killgift();
    static std::optional<long long> showadvance();
    // The cool-down after an attack, in seconds; 0 when the table has none.
    static double cdt();
    // The gems a second of cool-down costs; 0 when the table has none.
    static double pgem();
    // The pairs of a ship id and its damage bonus against the boss; malformed pairs are left out.
    static std::vector<std::pair<std::string, double>> buffshipdmg();
};
