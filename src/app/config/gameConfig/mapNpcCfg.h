#pragma once
// The NPC fleets of the war maps, keyed by the NPC id that unit records carry as a number: `leader` (the
// ship type id of the lead ship) and `drop` ("0" nothing, a reward string, or another text for a chest);
// the shown name is the text of "countryNpc_" and the id. Looked up with `row(id)`.

#include "app/config/gameConfig/GameConfigStore.h"

class mapNpcCfg : public TableView<mapNpcCfg> {
  public:
    static constexpr const char* tableName = "mapNpcCfg";
};
