#pragma once
// The gold mine's fixed rules: the waits (`gatherCd` between two collections, `robCd` after a plunder,
// `protectCd` of protection, `searchCd` between two searches, all in seconds), the plunder tries a day
// (`dailyTimes`), the gem prices of a bought try (`timesPrice`) and of clearing the cooldown (`robCdGem`),
// the ore a plunder shows (`robOre`), and one `ore` row per mine level keyed "1" to "5": `gold` produced a
// minute, the capacity `content` and the ore `oreNeed` to the next level. The top level has no next row.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"

class goldOreCfg : public TableView<goldOreCfg> {
  public:
    static constexpr const char* tableName = "goldOreCfg";

    // A whole number of the rules; `fallback` when the table lacks it.
    static long long number(std::string_view key, long long fallback = 0);
    // The `ore` row of the level; null for a level without one.
    static const nlohmann::json& oreRow(long long level);
    static bool hasLevel(long long level);
    // A whole number of the level's row; nothing when the row or the field is missing.
    static std::optional<long long> oreValue(long long level, std::string_view field);
};
