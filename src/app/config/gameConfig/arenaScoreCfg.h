#pragma once
// The arena score that each rank pays, keyed by rank as decimal text: {`score`, `match`, `honor`}. A rank
// without a row pays what the nearest higher-numbered rank with a row pays.

#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class arenaScoreCfg : public TableView<arenaScoreCfg> {
  public:
    static constexpr const char* tableName = "arenaScoreCfg";

    // The score of the row that serves `rank`: its own, else that of the first higher-numbered rank with a
    // row. Past the table's last row the last row's score stands, since the ladder's later ranks pay no
    // more than it. Nothing for an empty table.
    static std::optional<double> score(long long rank);
};
