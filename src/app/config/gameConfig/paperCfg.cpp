/*
 * Registers the blueprints and tells the reward system how to show whole blueprints and blueprint
 * pieces. Both presenters start with `presentShipOf`, which fills quality, picture and name from
 * the blueprint's row and its ship, and then add what sets them apart. It has to run first,
 * because both build on the title it sets.
 */
#include "app/config/gameConfig/paperCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/RewardKinds.h"
#include "app/config/gameConfig/tankCfg.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(paperCfg);

namespace {

// The blueprint's quality, ship picture and ship name; false for an id without a row.
bool presentShipOf(RewardRecord& record) {
    // Nothing is written before this check, so both presenters leave the record unchanged when
    // they return false.
    if (!record.rewardId || !paperCfg::has(*record.rewardId)) return false;
    const auto& row = paperCfg::get(*record.rewardId);
    // Kept as text because it serves both as the ship's key for the card image and as the end of
    // the name key: ship 10001 is named by "tank10001".
    const auto ship = engine::valueText(engine::member(row, "tankId"));
    record.quality = static_cast<int>(engine::wholeOr(engine::member(row, "quality"), 1, "quality"));
    record.icon = tankCfg::cardImage(ship);
    record.title = getlocal("tank" + ship);
    record.shortTitle = record.title;
    return true;
}

}  // namespace

bool paperCfg::presentPaper(RewardRecord& record) {
    if (!presentShipOf(record)) return false;
    // The title is already the localised ship name here and fills the placeholder of the
    // description.
    record.desc = getlocal("tips_Tank_Font1", {record.title});
    return true;
}

bool paperCfg::presentPiece(RewardRecord& record) {
    if (!presentShipOf(record)) return false;
    record.title += getlocal("piece");
    // Copied again, since `presentShipOf` set the short title before the piece suffix was added.
    record.shortTitle = record.title;
    record.desc.clear();
    return true;
}

namespace {
// Kinds 6 and 7 share one table, so a reward id of either kind is a blueprint id.
const RewardKinds::Registration kPaperReward{6, &paperCfg::presentPaper};
const RewardKinds::Registration kPieceReward{7, &paperCfg::presentPiece};
}  // namespace
