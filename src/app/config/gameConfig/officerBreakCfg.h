#pragma once
// What breaking up an officer returns, by quality 1 to 5: the kind of universal officer pieces, the base
// counts of the plain and advanced break-up and the share of the promotion pieces that comes back.

#include "app/config/gameConfig/GameConfigStore.h"

class officerBreakCfg : public TableView<officerBreakCfg> {
  public:
    static constexpr const char* tableName = "officerBreakCfg";
};
