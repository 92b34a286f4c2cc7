#pragma once
// The arena peak's settings: the level bands (`battlelevel`, "1", "2", ... each with `levelDown` and
// `levelUp`), whose order is the hall of glory's pages, the starting points and fights that the rules text
// names (`originalpoints`, `battleTimes`) and the worship choices (`worship`, "1", "2", ... each with a
// `reward` and a `cost` reward string; the count of the cost's first item is the gem price).

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"

class personalStruggleCfg : public TableView<personalStruggleCfg> {
  public:
    static constexpr const char* tableName = "personalStruggleCfg";

    struct Band {
        long long levelDown = 0;
        long long levelUp = 0;
    };

    // The bands in the order of their numeric keys; a band without two numbers is left out with a log line.
    static std::vector<Band> bands();
    // Band `number`, counted from 1 in that order, or nothing.
    static std::optional<Band> band(long long number);
    // The first band holding `level`, else the last band; nothing without bands.
    static std::optional<Band> bandOf(long long level);
    // The worship choices' records in the order of their numeric keys.
    static std::vector<nlohmann::json> worshipChoices();
    // The gem price of choice `choice` (from 1): the count of its cost's first item; nothing for a choice
    // that does not exist or a cost without a count.
    static std::optional<long long> worshipPrice(long long choice);
};
