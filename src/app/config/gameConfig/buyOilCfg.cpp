/*
 * Registers the day's oil purchases; price and yield come from the same row, and a missing number
 * stays distinct from 0.
 */
#include "app/config/gameConfig/buyOilCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(buyOilCfg);

std::optional<long long> buyOilCfg::gem(long long purchase) {
    return engine::wholeOf(engine::member(row(purchase), "gem"), "gem");
}

std::optional<long long> buyOilCfg::oil(long long purchase) {
    return engine::wholeOf(engine::member(row(purchase), "num"), "num");
}
