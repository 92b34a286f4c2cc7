#pragma once
// The campaign's star rewards: ten chapters of four rows each, row k of chapter c belonging to gate (or
// elite stage) 4(c - 1) + k. A row holds `r`, the reward string it pays, and `need`: a stage-id-shaped
// number kept with the row for the normal campaign, the star count the row names for the elite one.

#include <nlohmann/json_fwd.hpp>

#include "app/config/gameConfig/GameConfigStore.h"

class challengeRewardCfg : public TableView<challengeRewardCfg> {
  public:
    static constexpr const char* tableName = "challengeRewardCfg";
    // Row 1-4 of chapter 1-10; null for a place the table lacks.
    static const nlohmann::json& at(long long chapter, long long row);
};

class spechallengeRewardCfg : public TableView<spechallengeRewardCfg> {
  public:
    static constexpr const char* tableName = "spechallengeRewardCfg";
    static const nlohmann::json& at(long long chapter, long long row);
};
