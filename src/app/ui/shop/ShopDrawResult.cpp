/*
 * Turns a draw's reward string into displayable ships. Each blueprint or ship record yields
 * exactly one result, in the order given, and an id the tables cannot resolve still takes its
 * place as a placeholder, so the number of results matches the number drawn.
 */
#include "app/ui/shop/ShopDrawResult.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

constexpr int kBlueprint = 6;
constexpr int kShip = 26;

// `tankType` stays empty and the quality keeps its default of 1, so code showing results must cope
// with an empty ship type. Only a blueprint's id is kept.
ShopDrawResult unknown(int type, const std::string& id) {
    engine::log("ShopDrawResult: the draw gave ", type == kBlueprint ? "blueprint " : "ship ", id,
                ", which no table holds");
    ShopDrawResult result;
    result.name = ShopDrawResult::kUnknownName;
    if (type == kBlueprint) result.paperId = id;
    return result;
}

ShopDrawResult ofShip(const std::string& type, int quality) {
    ShopDrawResult result;
    result.tankType = type;
    result.quality = quality;
    result.name = getlocal("tank" + type);
    return result;
}

}  // namespace

std::vector<ShopDrawResult> ShopDrawResult::fromRewards(std::string_view rewards) {
    std::vector<ShopDrawResult> results;
    for (const RewardRecord& record : parseReward(rewards)) {
        // Other rewards are dropped without a log line: gold, a blueprint and a ship give two
        // results.
        if (record.rewardType != kBlueprint && record.rewardType != kShip) continue;
        const std::string id = record.rewardId.value_or("");
        if (record.rewardType == kBlueprint) {
            const auto& row = paperCfg::get(id);
            const std::string ship = engine::valueText(engine::member(row, "tankId"));
            // The blueprint must have a row, and that row must name a ship that `tankCfg` holds;
            // failing any step gives the placeholder.
            if (id.empty() || !paperCfg::has(id) || ship.empty() || !tankCfg::has(ship)) {
                results.push_back(unknown(record.rewardType, id));
                continue;
            }
            // The quality comes from the blueprint's row, 1 if absent, and not from the ship's.
            ShopDrawResult result =
                ofShip(ship, static_cast<int>(engine::wholeOr(engine::member(row, "quality"), 1, "quality")));
            result.paperId = id;
            results.push_back(std::move(result));
            continue;
        }
        // For a ship given directly, a missing quality in `tankCfg` is what marks it as unknown.
        const auto quality = id.empty() ? std::nullopt : tankCfg::quality(id);
        if (!quality) {
            results.push_back(unknown(record.rewardType, id));
            continue;
        }
        results.push_back(ofShip(id, static_cast<int>(*quality)));
    }
    return results;
}

std::vector<ShopDrawResult> ShopDrawResult::fromReply(const nlohmann::json& data) {
    return fromRewards(engine::textOr(engine::member(data, "rewards"), ""));
}
