/*
 * Reads the boss's constants, which sit directly under the table's top-level keys instead of in
 * numbered rows. Missing numbers become 0, except the entry's lead time, which stays absent.
 */
#include "app/config/gameConfig/worldBaseCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(worldBaseCfg);

std::string worldBaseCfg::killgift() {
    return engine::textOr(get("killgift"), "");
}

std::optional<long long> worldBaseCfg::showadvance() {
    return engine::wholeOf(get("showadvance"), "worldBaseCfg showadvance");
}

double worldBaseCfg::cdt() {
    return engine::numberOr(get("cdt"), 0);
}

double worldBaseCfg::pgem() {
    return engine::numberOr(get("pgem"), 0);
}

std::vector<std::pair<std::string, double>> worldBaseCfg::buffshipdmg() {
    std::vector<std::pair<std::string, double>> pairs;
    const nlohmann::json& list = get("buffshipdmg");
    if (!list.is_array()) return pairs;
    for (const nlohmann::json& pair : list) {
        // One bad pair is skipped without losing the rest; elements after the second are ignored.
        if (!pair.is_array() || pair.size() < 2) continue;
        const auto bonus = engine::numberOf(pair[1]);
        const std::string ship = engine::valueText(pair[0]);
        if (!bonus || ship.empty()) continue;
        // Table order and repeated ships are kept, so a caller may meet the same ship twice.
        pairs.emplace_back(ship, *bonus);
    }
    return pairs;
}
