/*
 * Finds a skill's effect on a ship class by searching the row's numbered pairs of class and value.
 */
#include "app/config/gameConfig/worldSkillCfg.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(worldSkillCfg);

std::optional<double> worldSkillCfg::effectOn(long long skill, long long shipClass) {
    const auto& entry = row(skill);
    for (int n = 1; n <= kClasses; ++n) {
        const auto suffix = std::to_string(n);
        // An absent class never equals a number, so empty slots are passed over. The first match
        // decides, even if its value is missing.
        if (engine::wholeOf(engine::member(entry, "spe_" + suffix), "worldSkillCfg spe") == shipClass)
            return engine::numberOf(engine::member(entry, "spevalue_" + suffix));
    }
    return std::nullopt;
}
