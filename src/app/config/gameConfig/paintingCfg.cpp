/*
 * Registers the paintings and tells the reward system how to show one. A reward of kind 28 reaches
 * `presentReward`, which finds the row by the reward's id and takes the icon from `headIcon`;
 * callers that already hold a row can use `headIcon` directly.
 */
#include "app/config/gameConfig/paintingCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/RewardKinds.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(paintingCfg);

std::string paintingCfg::headIcon(const nlohmann::json& row) {
    auto file = engine::textOf(engine::member(row, "icon"));
    // An absent and an empty `icon` both give an empty path, never the bare folder.
    return file && !file->empty() ? "ccs/BigImages/userIcon/" + *file : std::string();
}

bool paintingCfg::presentReward(RewardRecord& record) {
    // Tested before the first write, so an unknown painting leaves the record untouched.
    if (!record.rewardId || !get(*record.rewardId).is_object()) return false;
    const auto& row = get(*record.rewardId);
    // A row without a usable quality is shown as quality 1.
    record.quality = static_cast<int>(engine::wholeOr(engine::member(row, "quality"), 1, "quality"));
    record.icon = headIcon(row);
    record.title = getlocal("painting" + *record.rewardId);
    record.shortTitle = record.title;
    record.desc.clear();
    return true;
}

namespace {
// Built during static initialisation, which ties kind 28 to the presenter.
const RewardKinds::Registration kRewardKind{28, &paintingCfg::presentReward};
}  // namespace
