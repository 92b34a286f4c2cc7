/*
 * Runs a day's row of the new seven-day recharge on the base row's code, supplying its own layout
 * and activity key to the base constructor and replacing just the claim request, which sends the
 * row's own key as the day.
 */
#include "app/ui/active/recharge/SevenchargeNewCellUi.h"

#include <utility>

#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, SevenchargeNewCellUi, std::string);
static const DevOpener devOpener{"SevenchargeNewCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

SevenchargeNewCellUi::SevenchargeNewCellUi(std::string key, Callback callback)
    : SevenchargeCellUi(uiPath("active", "SevenchargeNewCellUi"), "newsevencharge", std::move(key),
                        std::move(callback)) {}

void SevenchargeNewCellUi::sendClaim(engine::ReplyCallback done) {
    GameRequests::unguarded().getNewSevenChargeReward(key(), 0, std::move(done));
}
