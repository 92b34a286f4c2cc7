/*
 * Registers the ship parts and tells the reward system how to show one. A reward of kind 2 reaches
 * `presentReward`, which checks the part's row and fills the record from it, with the picture path
 * coming from `icon`. Part pieces borrow the same `icon`.
 */
#include "app/config/gameConfig/partsCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/RewardKinds.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(partsCfg);

std::string partsCfg::icon(const std::string& partId) {
    auto file = engine::textOf(engine::member(get(partId), "icon"));
    // A missing row, a missing `icon` and an empty one all end in an empty path, so callers need
    // no check of their own.
    return file && !file->empty() ? "ccs/UiImages/icon/" + *file : std::string();
}

bool partsCfg::presentReward(RewardRecord& record) {
    // Rejects an unknown part before the record is changed.
    if (!record.rewardId || !get(*record.rewardId).is_object()) return false;
    const auto& row = get(*record.rewardId);
    // Quality falls back to 1 when the row has no usable value.
    record.quality = static_cast<int>(engine::wholeOr(engine::member(row, "quality"), 1, "quality"));
    record.icon = icon(*record.rewardId);
    record.title = getlocal("parts" + *record.rewardId);
    record.shortTitle = record.title;
    record.desc.clear();
    return true;
}

namespace {
// Built during static initialisation, which ties kind 2 to the presenter.
const RewardKinds::Registration kRewardKind{2, &partsCfg::presentReward};
}  // namespace
