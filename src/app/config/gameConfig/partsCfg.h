#pragma once
// The ship parts, keyed by part id: kind (1 to 4 the four part slots, 5 the fifth kind of the plunder mode),
// the ships it fits (`equipfor`, for kind 1 an attack type), quality, main and remould values, the remould
// costs and break-up returns (lists counted from remould level 0), icon and pieces.

#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

struct RewardRecord;

class partsCfg : public TableView<partsCfg> {
  public:
    static constexpr const char* tableName = "partsCfg";

    // "ccs/UiImages/icon/" followed by the part's `icon`; empty for a part without one.
    static std::string icon(const std::string& partId);
    // Reward kind 2, a part: its quality, icon and the name "parts" followed by the id.
    static bool presentReward(RewardRecord& record);
};
