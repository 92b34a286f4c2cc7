#pragma once
// The login kinds, keyed by the six-digit login plug-in id: `ltype`, the button image `limg` and the display
// name `str`.

#include "app/config/gameConfig/GameConfigStore.h"

class loginTypeCfg : public TableView<loginTypeCfg> {
  public:
    static constexpr const char* tableName = "loginTypeCfg";
};
