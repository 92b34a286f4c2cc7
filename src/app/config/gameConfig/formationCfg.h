#pragma once
// The line-up's attribute training: gold, attributes with weights, and per attribute a cap, gains and
// the gains' weights. No client code reads its values.

#include "app/config/gameConfig/GameConfigStore.h"

class formationCfg : public TableView<formationCfg> {
  public:
    static constexpr const char* tableName = "formationCfg";
};
