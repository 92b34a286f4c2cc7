#include "app/config/gameConfig/defenceRewardCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(defenceRewardCfg);

long long defenceRewardCfg::gold(int wave) {
    return engine::wholeOr(engine::member(row(wave), "gold"), 0, "defenceRewardCfg gold");
}

std::vector<std::string> defenceRewardCfg::items(int wave) {
    const std::string drop = engine::textOr(engine::member(row(wave), "drop"), kNoItems);
    if (drop == kNoItems || drop.empty()) return {};
    return Split(drop, "|");
}

std::vector<int> defenceRewardCfg::wavesWithItems() {
    std::vector<int> waves;
    for (int wave = 1; row(wave).is_object(); ++wave)
        if (!items(wave).empty()) waves.push_back(wave);
    return waves;
}
