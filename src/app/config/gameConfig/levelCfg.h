#pragma once
// The player levels, one row a level from 1: experience of the rise to the level, open line-up
// positions, command-centre supply gold, and the ship, part and technology level caps.

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class levelCfg : public TableView<levelCfg> {
  public:
    static constexpr const char* tableName = "levelCfg";

    // The number of rows, counted from level 1 up to the first level without a row.
    static long long rowCount();
    // The row of `level` taken into 1 .. rowCount(), as readers of the level after the top one need.
    static const nlohmann::json& rowClamped(long long level);
    // The lowest level whose `pos` (line-up positions open) equals `position`; position 1 opens at
    // level 1. Nothing for a position that no row reaches.
    static std::optional<long long> levelForPosition(long long position);
};
