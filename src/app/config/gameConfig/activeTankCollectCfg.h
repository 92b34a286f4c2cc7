#pragma once
// The ship-collection milestones of the activity "tankcollect" (file activetankcollectcfg), the activity's
// whole configuration: step "1", "2", ... {`quality`, `num` ships of that quality to collect, `gift`}.

#include "app/config/gameConfig/GameConfigStore.h"

class activeTankCollectCfg : public TableView<activeTankCollectCfg> {
  public:
    static constexpr const char* tableName = "activeTankCollectCfg";
};
