#pragma once
// The part-robbing mode's computer rivals, keyed by number from 1: the key of the display name's text
// (`name_l`), the line-up of eight npcCfg units, camp and fleet power.

#include <optional>
#include <string>
#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"

class robNpcCfg : public TableView<robNpcCfg> {
  public:
    static constexpr const char* tableName = "robNpcCfg";

    // The rival's display name; nothing for a key without a row.
    static std::optional<std::string> name(std::string_view key);
    // The ship of the first unit of the line-up; nothing when the row or the unit is unknown.
    static std::optional<std::string> firstShip(std::string_view key);
};
