/*
 * Registers the part pieces and tells the reward system how to show one. A piece has no look of
 * its own: `partOf` leads from the piece id to the part it makes, and quality, icon and the first
 * half of the name come from that part. `pieceName` also works alone for callers that need just
 * the text.
 */
#include "app/config/gameConfig/partsPiecesCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/RewardKinds.h"
#include "app/config/gameConfig/partsCfg.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(partsPiecesCfg);

namespace {
// The part id as text, ready to serve as a `partsCfg` key and as the end of the "parts" name key.
std::string partOf(const std::string& pieceId) {
    return engine::valueText(engine::member(partsPiecesCfg::get(pieceId), "part_id"));
}
}  // namespace

std::string partsPiecesCfg::pieceName(const std::string& pieceId) {
    // An id that does not read as a number counts as 0 instead of failing.
    auto number = engine::wholeNumber(engine::numberOrTextOf(pieceId).value_or(0), "piece id");
    // Piece "100302" of part 3 ends in 2, so its name is the part's name, the piece text and "2".
    return getlocal("parts" + partOf(pieceId)) + getlocal("piece") + std::to_string(number.value_or(0) % 10);
}

bool partsPiecesCfg::presentReward(RewardRecord& record) {
    // The piece's own row must exist; the part's row is not checked, and without it the quality
    // falls back to 1 and the icon is empty.
    if (!record.rewardId || !get(*record.rewardId).is_object()) return false;
    const std::string part = partOf(*record.rewardId);
    record.quality =
        static_cast<int>(engine::wholeOr(engine::member(partsCfg::get(part), "quality"), 1, "quality"));
    record.icon = partsCfg::icon(part);
    record.title = pieceName(*record.rewardId);
    record.shortTitle = record.title;
    record.desc.clear();
    return true;
}

namespace {
// Built during static initialisation, which ties kind 10 to the presenter.
const RewardKinds::Registration kRewardKind{10, &partsPiecesCfg::presentReward};
}  // namespace
