/*
 * Fits the shared threshold row to the accumulated recharge: the base gets the layout, the
 * activity key, the total field and the texts, does the comparing and drawing, and calls
 * sendClaim() for the request.
 */
#include "app/ui/active/thresholds/AccchargeCellUi.h"

#include <utility>

#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, AccchargeCellUi, std::string);
static const DevOpener devOpener{"AccchargeCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "2"}};

std::string AccchargeCellUi::filePath() {
    return uiPath("active", "AccchargeCellUi");
}

// filePath() is static, so it can be called here before the base is constructed, and by a dialog
// that measures the row without building one.
AccchargeCellUi::AccchargeCellUi(std::string key, Callback callback)
    : GemThresholdCellUi(filePath(),
                         {.activityKey = "acccharge",
                          .totalField = "addgem",
                          .lineTitle = "accchargeCellcharge",
                          .lineUnit = "gem",
                          .reapply = Reapply::TotalChanges},
                         std::move(key), std::move(callback)) {}

void AccchargeCellUi::sendClaim(engine::ReplyCallback done) {
    GameRequests::unguarded().getAccchargeReward(key(), std::move(done));
}
