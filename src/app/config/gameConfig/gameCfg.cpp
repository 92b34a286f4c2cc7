#include "app/config/gameConfig/gameCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

REGISTER_TABLE(gameCfg);

void gameCfg::setTomorrowRewards(const std::string& rewards) {
    GameConfigStore::instance().set(tableName, "tomorrowRewards", rewards);
}

int gameCfg::arenaRankSection(double rank) {
    const auto& brackets = get("arenarankcfg");
    if (!brackets.is_array()) return 0;
    for (std::size_t i = 0; i < brackets.size(); ++i) {
        const auto& bracket = brackets[i];
        if (!bracket.is_object()) continue;
        auto low = engine::numberOf(bracket.value("minrank", nlohmann::json()));
        auto high = engine::numberOf(bracket.value("maxrank", nlohmann::json()));
        if (low && high && rank >= *low && rank <= *high) return static_cast<int>(i + 1);
    }
    return 0;
}

std::optional<double> gameCfg::attributeFactor(int type) {
    return engine::numberOf(engine::member(get("tankAddTypeFactor"), std::to_string(type)));
}

std::string gameCfg::attributeValueText(int type, double value) {
    if (auto factor = attributeFactor(type)) return engine::numberText(value * *factor * 100) + "%";
    return engine::numberText(value);
}

double gameCfg::trainCap(const std::string& attribute, double shipLevel) {
    const auto& caps = get("trainmaxattr");
    if (!caps.is_object()) return 0;
    auto it = caps.find(attribute);
    return it == caps.end() ? 0 : engine::numberOr(*it, 0) * shipLevel;
}

PercentDisplay getProperIsPercent(int attributeType) {
    auto factor = gameCfg::attributeFactor(attributeType);
    if (!factor || *factor == 0) return {};
    return {true, 1 / (*factor * 100)};
}
