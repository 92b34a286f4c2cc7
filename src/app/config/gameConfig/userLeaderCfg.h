#pragma once
// The tutorial table: `deployGameLead` (the number of compulsory guides, the unlock guides by level, the
// number of optional camp guides and the ids some guides pick out) and `lead`, the steps of every guide.
// A build with G_UI_B set takes its guides from `lead2`, of the same form, instead.

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class userLeaderCfg : public TableView<userLeaderCfg> {
  public:
    static constexpr const char* tableName = "userLeaderCfg";

    // Entry 1 of `deployGameLead`: while the player's `tutorial` is at most this, the compulsory guide runs.
    static long long compulsoryGuideCount();
    // Entry 3: the optional camp guides whose marks "lead1" ... the settings keep.
    static long long campGuideCount();
    // The guide of the first unlock row of `level`, or nothing. Its conditions (the level-10 row's switch,
    // the level-19 row's pieces) are the result dialogs' to test.
    static std::optional<long long> unlockGuideForLevel(long long level);
    // The rows of guide `guide` in the guides in force (`lead`, or `lead2` under G_UI_B), counted from 1;
    // null for a guide the table does not have.
    static const nlohmann::json& guide(long long guide);
    // Step `step` (from 1) of guide `guide` in the guides in force, or null.
    static const nlohmann::json& step(long long guide, long long step);
};
