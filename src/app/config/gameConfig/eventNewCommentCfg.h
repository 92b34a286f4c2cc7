#pragma once
// The store-review reward, one record: `rewards`, `condition` "1" to "4" {`goal`, `showNum`} and
// `extrashow`. Carried as data: the review prompt shows the server's own record.

#include "app/config/gameConfig/GameConfigStore.h"

class eventNewCommentCfg : public TableView<eventNewCommentCfg> {
  public:
    static constexpr const char* tableName = "eventNewCommentCfg";
};
