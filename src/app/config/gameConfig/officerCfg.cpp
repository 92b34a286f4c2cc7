/*
 * Registers the officer kinds and tells the reward system how to show officer pieces. A reward of
 * kind 23 reaches `presentOfficerPiece`, which looks up the officer by the reward's id and fills
 * the record from that row and the localised name.
 */
#include "app/config/gameConfig/officerCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/RewardKinds.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(officerCfg);

std::string officerCfg::iconOf(const std::string& id) {
    return "ccs/UiImages/officerHeadIcon/" + engine::textOr(engine::member(get(id), "officerIcon"));
}

namespace {
// Reward kind 23: pieces of the officer kind of the id.
bool presentOfficerPiece(RewardRecord& record) {
    if (!record.rewardId) return false;
    const auto& kind = officerCfg::get(*record.rewardId);
    // Both checks come before the first write, so a false result leaves the record as it was.
    if (!kind.is_object()) return false;
    record.quality = static_cast<int>(engine::wholeOr(engine::member(kind, "quality"), 1, "quality"));
    record.icon = officerCfg::iconOf(*record.rewardId);
    record.title = getlocal("officer_name_" + *record.rewardId);
    record.shortTitle = record.title;
    // Clears a description the record may already carry, since this kind has none.
    record.desc.clear();
    return true;
}
// Constructed during static initialisation, which is why nothing here calls the presenter by name.
const RewardKinds::Registration rewardKind{23, &presentOfficerPiece};
}  // namespace
