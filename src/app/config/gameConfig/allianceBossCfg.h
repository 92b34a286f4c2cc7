#pragma once
// The alliance bosses, rows "b1" to "b4" keyed as the server's boss info: `unlocklv`, `bossid` and
// `unlock`. Only `unlock` is read: 1 offers the boss's tab, 0 hides it.

#include "app/config/gameConfig/GameConfigStore.h"

class allianceBossCfg : public TableView<allianceBossCfg> {
  public:
    static constexpr const char* tableName = "allianceBossCfg";

    // Whether row "b" + place exists and its `unlock` is above 0.
    static bool offered(int place);
};
