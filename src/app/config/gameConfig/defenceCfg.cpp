#include "app/config/gameConfig/defenceCfg.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(defenceCfg);

int defenceCfg::waveCount() {
    int waves = 0;
    while (row(waves + 1).is_object())
        ++waves;
    return waves;
}

std::string defenceCfg::modelId(int wave) {
    return engine::valueText(engine::member(row(wave), "modelId"));
}

std::string defenceCfg::conditionText(int wave) {
    const nlohmann::json& values = row(wave);
    const long long term = engine::wholeOr(engine::member(values, "term"), 1, "defenceCfg term");
    const std::string key = "defenseOil_clearRewTitle" + std::to_string(term);
    const double value = engine::numberOr(engine::member(values, "term_type"), 0);
    if (term == 1) return getlocal(key);
    // Kind 2 holds a fraction; 0.6 × 100 is 60.00000000000001 in floating point.
    if (term == 2)
        return getlocal(key, {engine::wholeNumber(std::round(value * 100), "term_type").value_or(0)});
    return getlocal(key, {engine::wholeNumber(std::round(value), "term_type").value_or(0)});
}
