#pragma once
// The timing of the intro video's captions, keyed by caption number as text: "0" holds `timestart`, "1" to
// "5" `timeend`, in seconds.

#include "app/config/gameConfig/GameConfigStore.h"

class videoplaytimeCfg : public TableView<videoplaytimeCfg> {
  public:
    static constexpr const char* tableName = "videoplaytimeCfg";
};
