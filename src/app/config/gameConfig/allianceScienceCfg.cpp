/*
 * Registers the sciences and reads their level rows, where a row's index is the level itself. The
 * bonus lookup goes through the bounds check of `levelRow`, so an unknown science or level ends as
 * 0.
 */
#include "app/config/gameConfig/allianceScienceCfg.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(allianceScienceCfg);

const nlohmann::json& allianceScienceCfg::levelRow(const std::string& key, long long level) {
    // Static because the function returns a reference, which must outlive the call.
    static const nlohmann::json none;
    const nlohmann::json& rows = get(key);
    if (!rows.is_array() || level < 0 || level >= static_cast<long long>(rows.size())) return none;
    return rows[static_cast<std::size_t>(level)];
}

long long allianceScienceCfg::maxLevel(const std::string& key) {
    const nlohmann::json& rows = get(key);
    // Eleven rows are levels 0 to 10, so the result is 10; an empty list also gives -1.
    return rows.is_array() ? static_cast<long long>(rows.size()) - 1 : -1;
}

double allianceScienceCfg::value(const std::string& key, long long level) {
    return engine::numberOr(engine::member(levelRow(key, level), "v"), 0);
}

std::string allianceScienceCfg::percentText(double fraction) {
    char text[32];
    // %g also drops trailing zeros: 0.125 shows as 12.5.
    std::snprintf(text, sizeof text, "%.14g", fraction * 100);
    return text;
}
