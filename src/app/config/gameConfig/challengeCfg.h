#pragma once
// The normal campaign stages, keyed by stage id ("100101": "1", the chapter digit, the gate in two digits,
// the stage in two digits): requirement, kind, oil cost, attacks a day, yield, drops shown, resets, enemy
// line-up, the weather codes a fight draws from and the map type, a stage's chest and first-clear reward.
// A campaign fight whose id is above 100100 is a normal stage; any other is an elite one (spechallengeCfg).

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"

class challengeCfg : public TableView<challengeCfg> {
  public:
    static constexpr const char* tableName = "challengeCfg";
    // The highest id that is not a normal stage.
    static constexpr long long kLastEliteId = 100100;

    // True when `stageId`, read as a number, is above 100100; a text that is no number is not.
    static bool isNormalStage(std::string_view stageId);
    // The row of a campaign fight: this table's for a normal stage, spechallengeCfg's otherwise; null when
    // the table lacks the id.
    static const nlohmann::json& campaignStage(std::string_view stageId);
    // Attacks allowed a day on a normal stage; nothing for a stage without a row or without the number.
    static std::optional<long long> dayAtkCount(std::string_view stageId);
};
