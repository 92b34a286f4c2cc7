#pragma once
// The elite campaign stages ("1000" and the elite stage number in two digits, one a gate) and the pirate
// stages of the expeditions ("2000" and two digits): the normal stage that opens one, oil cost, enemy
// line-up, yield, drops shown, name key, the enemy ship shown, attacks a day, weather codes and map type.
// The jp edition's copy differs in the enemy ships.

#include <optional>
#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"

class spechallengeCfg : public TableView<spechallengeCfg> {
  public:
    static constexpr const char* tableName = "spechallengeCfg";

    // Attacks allowed a day on the stage; nothing for a stage without a row or without the number.
    static std::optional<long long> dayAtkCount(std::string_view stageId);
};
