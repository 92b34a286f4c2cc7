/*
 * Splits the tutorial table into guide counts, the level that unlocks a guide, and the guides'
 * steps. step goes through guide, so the choice between the two guide sets is made in one place.
 */
#include "app/config/gameConfig/userLeaderCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(userLeaderCfg);

namespace {

const nlohmann::json& deployEntry(const char* key) {
    return engine::member(userLeaderCfg::get("deployGameLead"), key);
}

}  // namespace

long long userLeaderCfg::compulsoryGuideCount() {
    return engine::wholeOr(deployEntry("1"), 0, "deployGameLead[1]");
}

long long userLeaderCfg::campGuideCount() {
    return engine::wholeOr(deployEntry("3"), 0, "deployGameLead[3]");
}

std::optional<long long> userLeaderCfg::unlockGuideForLevel(long long level) {
    for (const auto& row : engine::arrayOr(deployEntry("2"))) {
        auto rowLevel = engine::numberOf(engine::member(row, "level"));
        // A row of the right level without a usable guide number does not end the search; a later
        // row of that level can still supply one.
        if (rowLevel && *rowLevel == static_cast<double>(level))
            if (auto guide = engine::wholeOf(engine::member(row, "guide"), "guide")) return guide;
    }
    return std::nullopt;
}

const nlohmann::json& userLeaderCfg::guide(long long guide) {
    const nlohmann::json& rows = engine::member(get(G_UI_B ? "lead2" : "lead"), std::to_string(guide));
    // Static because the function returns a reference, which must outlive the call.
    static const nlohmann::json none;
    return rows.is_array() ? rows : none;
}

const nlohmann::json& userLeaderCfg::step(long long guide, long long step) {
    return listAt(userLeaderCfg::guide(guide), step);
}
