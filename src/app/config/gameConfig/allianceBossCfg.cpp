/*
 * Registers the boss table and turns a place into its row key, so place 2 reads "b2"; a missing
 * `unlock` counts as 0.
 */
#include "app/config/gameConfig/allianceBossCfg.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(allianceBossCfg);

bool allianceBossCfg::offered(int place) {
    return engine::wholeOr(engine::member(get("b" + std::to_string(place)), "unlock"), 0, "unlock") > 0;
}
