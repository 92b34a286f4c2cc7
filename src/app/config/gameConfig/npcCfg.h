#pragma once
// The computer fleets' ships, keyed by six-digit texts: each row a list of 17 values, of which the client
// reads place 1 (the ship type, a tankCfg key) and place 4 (the ship's level). The arena's rivals and the
// campaign's stages name these keys in their line-ups. The jp edition carries its own copy.

#include <optional>
#include <string>
#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"

class npcCfg : public TableView<npcCfg> {
  public:
    static constexpr const char* tableName = "npcCfg";

    struct Ship {
        std::string shipId;
        long long level = 0;
    };
    // The ship of `key`; nothing for a key without a row or a row without a ship type.
    static std::optional<Ship> ship(std::string_view key);
};
