#pragma once
// Medal experience per level, rows 1 to 100, on four lines `Line1` .. `Line4`: the experience that level r
// costs on a line; row 1 is the worth of a new medal.

#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class medalExpLineCfg : public TableView<medalExpLineCfg> {
  public:
    static constexpr const char* tableName = "medalExpLineCfg";

    // The experience of `level` on `line` (1 to 4), or nothing when the table has no such value.
    static std::optional<double> experience(long long line, long long level);
};
