#include "app/config/gameConfig/eventLevelCfg.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(eventLevelCfg);

std::optional<long long> eventLevelCfg::levelOf(const std::string& key) {
    if (key.size() < 3 || key.compare(0, 2, "lv") != 0) return std::nullopt;
    const auto level = engine::numberOrTextOf(nlohmann::json(key.substr(2)));
    if (!level) return std::nullopt;
    return engine::wholeNumber(*level, key);
}

std::vector<std::string> eventLevelCfg::keysByLevel() {
    std::vector<std::pair<long long, std::string>> levels;
    for (const auto& [key, reward] : table().data().items())
        if (auto level = levelOf(key)) levels.emplace_back(*level, key);
    std::sort(levels.begin(), levels.end());
    std::vector<std::string> keys;
    for (auto& entry : levels)
        keys.push_back(std::move(entry.second));
    return keys;
}
