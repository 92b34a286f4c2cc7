#pragma once
// The three kinds of donation to the alliance, rows 1 to 3: the cost in gold (`gold`, -1 for a gem kind)
// or gems (`gem`), the construction it adds to the alliance (`addGuildExp`) and the contribution it adds
// to the member (`addGuildPoint`). The alliance log shows a donation's construction from it.

#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class allianceDonateCfg : public TableView<allianceDonateCfg> {
  public:
    static constexpr const char* tableName = "allianceDonateCfg";

    // The construction a donation of `kind` adds; nothing for a kind the table lacks.
    static std::optional<long long> addGuildExp(long long kind);
};
