#pragma once
// Blueprints by id: the ship they build (`tankId`), quality, pieces, display order and catalogue bonus
// (`effectType`, `effectValue`). The Tirava edition's copy replaces it whole.

#include "app/config/gameConfig/GameConfigStore.h"

class paperCfg : public TableView<paperCfg> {
  public:
    static constexpr const char* tableName = "paperCfg";
};
