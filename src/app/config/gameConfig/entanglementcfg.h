#pragma once
// Ship bonds, "1" to "27": the ship types of a bond (`shipId`), its display order and its bonus
// (`effectType`, `effectValue`, entry by entry).

#include "app/config/gameConfig/GameConfigStore.h"

class entanglementcfg : public TableView<entanglementcfg> {
  public:
    static constexpr const char* tableName = "entanglementcfg";
};
