/*
 * Answers questions about a ship type from its row and presents ship rewards. The reward path goes
 * through the registration at the end, which hands presentReward to RewardKinds, and reuses the
 * quality and card image lookups.
 */
#include "app/config/gameConfig/tankCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/RewardKinds.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(tankCfg);

std::optional<long long> tankCfg::quality(std::string_view type) {
    return engine::wholeOf(engine::member(get(type), "quality"), "quality");
}

const nlohmann::json& tankCfg::listEntry(std::string_view type, std::string_view field, long long index) {
    return listAt(engine::member(get(type), field), index);
}

double tankCfg::number(std::string_view type, std::string_view field, double fallback) {
    return engine::numberOr(engine::member(get(type), field), fallback);
}

std::string tankCfg::cardImage(std::string_view type) {
    return "ccs/BigImages/ship_card/" + engine::valueText(engine::member(get(type), "pic_small"));
}

bool tankCfg::presentReward(RewardRecord& record) {
    // Both tests come before the first write, so a rejected record is left unchanged.
    if (!record.rewardId || !has(*record.rewardId)) return false;
    const auto& type = *record.rewardId;
    // A row without a quality is presented as quality 1.
    record.quality = static_cast<int>(quality(type).value_or(1));
    record.icon = cardImage(type);
    record.title = getlocal("tank" + type);
    record.shortTitle = record.title;
    record.desc.clear();
    return true;
}

namespace {
// Constructed with the program's static objects, so nothing here has to call it explicitly.
const RewardKinds::Registration kShipReward{26, &tankCfg::presentReward};
}  // namespace
