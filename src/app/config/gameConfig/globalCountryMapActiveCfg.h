#pragma once
// The peak war's schedule and rewards, one record: `activelast`, the growth values of the countdown, the
// level brackets `battlelevel` ("1" up, each {`levelUp`, `levelDown`, `reward` naming the key of the
// bracket's rank bands}), the bands themselves, the camps' extra reward fractions `countryrewards`, the
// special reward and its node `mapid`. Five channels carry a copy of their own.

#include <nlohmann/json_fwd.hpp>

#include "app/config/gameConfig/GameConfigStore.h"

class globalCountryMapActiveCfg : public TableView<globalCountryMapActiveCfg> {
  public:
    static constexpr const char* tableName = "globalCountryMapActiveCfg";

    // The bracket row whose levels hold `level` (both ends included), or null: below 40 none matches.
    static const nlohmann::json& bracketOf(long long level);
    // The number of the bracket that holds `level`, or 0 when none does.
    static long long bracketNumberOf(long long level);
    // Bracket `number` of `battlelevel`, or null.
    static const nlohmann::json& bracket(long long number);
    // The rank bands of the bracket that holds `level`, or null.
    static const nlohmann::json& rewardsOf(long long level);
};
