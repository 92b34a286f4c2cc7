/*
 * Registers both star reward tables, which share one layout: a chapter's row is a list, and
 * chapter 2, row 3 belongs to gate 7.
 */
#include "app/config/gameConfig/challengeRewardCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"

REGISTER_TABLE(challengeRewardCfg);
REGISTER_TABLE(spechallengeRewardCfg);

const nlohmann::json& challengeRewardCfg::at(long long chapter, long long row) {
    return listAt(table().row(chapter), row);
}

const nlohmann::json& spechallengeRewardCfg::at(long long chapter, long long row) {
    return listAt(table().row(chapter), row);
}
