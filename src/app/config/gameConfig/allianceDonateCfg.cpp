/*
 * Registers the donation kinds and reads a kind's construction, keeping a missing number distinct
 * from 0.
 */
#include "app/config/gameConfig/allianceDonateCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(allianceDonateCfg);

std::optional<long long> allianceDonateCfg::addGuildExp(long long kind) {
    return engine::wholeOf(engine::member(row(kind), "addGuildExp"), "addGuildExp");
}
