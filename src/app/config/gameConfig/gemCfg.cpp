#include "app/config/gameConfig/gemCfg.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(gemCfg);

std::vector<std::string> gemCfg::packsInOrder(bool ownsPermanentCard) {
    std::vector<std::pair<double, std::string>> packs;
    const auto& rows = table().data();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (!it.value().is_object() || (ownsPermanentCard && it.key() == kPermanentCard)) continue;
        packs.emplace_back(engine::numberOr(engine::member(it.value(), "sortId"), 0), it.key());
    }
    std::sort(packs.begin(), packs.end());
    std::vector<std::string> keys;
    for (auto& pack : packs)
        keys.push_back(std::move(pack.second));
    return keys;
}
