#pragma once
// The painting exchange, keyed by painting id: `type` and `num`; the jp and tirava editions offer their
// own row sets.

#include "app/config/gameConfig/GameConfigStore.h"

class paintingchargeCfg : public TableView<paintingchargeCfg> {
  public:
    static constexpr const char* tableName = "paintingchargeCfg";
};
