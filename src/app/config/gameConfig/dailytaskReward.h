#pragma once
// The day's score chests: index "1" to "3" -> {`point` the score that opens it, `reward`}.

#include "app/config/gameConfig/GameConfigStore.h"

class dailytaskReward : public TableView<dailytaskReward> {
  public:
    static constexpr const char* tableName = "dailytaskReward";
    static constexpr int kChests = 3;
};
