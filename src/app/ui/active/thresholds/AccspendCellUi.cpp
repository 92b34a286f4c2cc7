/*
 * Fits the shared threshold row to the gems spent: the base takes usegem as the running total,
 * compares it with the row's need and calls sendClaim() for the request.
 */
#include "app/ui/active/thresholds/AccspendCellUi.h"

#include <utility>

#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, AccspendCellUi, std::string);
static const DevOpener devOpener{"AccspendCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

std::string AccspendCellUi::filePath() {
    return uiPath("active", "AccspendCellUi");
}

// Applying the state every frame lets the row pick up a changed claim mark as well as a changed
// total, without waiting for the list to be rebuilt.
AccspendCellUi::AccspendCellUi(std::string key, Callback callback)
    : GemThresholdCellUi(filePath(),
                         {.activityKey = "accspend",
                          .totalField = "usegem",
                          .lineTitle = "acccspendCellcharge",
                          .lineUnit = "gem",
                          .reapply = Reapply::EveryFrame},
                         std::move(key), std::move(callback)) {}

void AccspendCellUi::sendClaim(engine::ReplyCallback done) {
    GameRequests::unguarded().getAccspendReward(key(), std::move(done));
}
