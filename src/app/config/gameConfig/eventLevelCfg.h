#pragma once
// The level rewards: "lv" followed by a player level -> the reward string that level can claim.

#include <optional>
#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"

class eventLevelCfg : public TableView<eventLevelCfg> {
  public:
    static constexpr const char* tableName = "eventLevelCfg";

    // The level of a key ("lv10" is 10), or nothing for a key of another form.
    static std::optional<long long> levelOf(const std::string& key);
    // Every key of a level, by level ascending ("lv100" after "lv95").
    static std::vector<std::string> keysByLevel();
};
