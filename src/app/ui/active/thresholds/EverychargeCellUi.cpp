/*
 * Fits the shared threshold row to the daily recharge, naming the state field and the texts for
 * the base and sending the claim under the row's id.
 */
#include "app/ui/active/thresholds/EverychargeCellUi.h"

#include <utility>

#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, EverychargeCellUi, std::string);
static const DevOpener devOpener{"EverychargeCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

std::string EverychargeCellUi::filePath() {
    return uiPath("active", "EverychargeCellUi");
}

// EveryFrameEnabling leaves an already enabled button alone while the row is claimable; the not
// reached and claimed states are still applied on each frame.
EverychargeCellUi::EverychargeCellUi(std::string key, Callback callback)
    : GemThresholdCellUi(filePath(),
                         {.activityKey = "everycharge",
                          .totalField = "addgem",
                          .lineTitle = "everycharge_charge",
                          .lineUnit = "everychargecelldes",
                          .reapply = Reapply::EveryFrameEnabling},
                         std::move(key), std::move(callback)) {}

void EverychargeCellUi::sendClaim(engine::ReplyCallback done) {
    GameRequests::unguarded().getEverychargeReward(key(), std::move(done));
}
