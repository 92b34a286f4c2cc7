/*
 * Gives the shared points row its blueprint form: the base class calls showReward while binding
 * and sendClaim after a press that passes its points check. Both work from what the base supplies,
 * the first reward's text and the row's key, and the reply goes straight to the handler the base
 * passed in.
 */
#include "app/ui/active/exchanges/buypaperCellUi.h"

#include <utility>

#include "app/config/gameConfig/Reward.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/ui/active/exchanges/buypaperUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, buypaperCellUi, std::string);
static const DevOpener devOpener{"buypaperCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

std::string buypaperCellUi::filePath() {
    return uiPath("active", "buypaperCellUi");
}

buypaperCellUi::buypaperCellUi(std::string key, Callback callback)
    : PointsExchangeCellUi(filePath(), buypaperUi::kKey, std::move(key), std::move(callback)) {}

void buypaperCellUi::showReward() {
    const std::string item = firstReward();
    const RewardList records = parseReward(item);
    // A reward that parses to no record leaves both panel and name untouched; past this point
    // front() is valid.
    if (records.empty()) return;
    if (auto* panel = field("rewardPanel")) {
        auto cell = BaseUi::make<CommonItemCellUi>(item, std::nullopt, true, true);
        cell->setPosition(kRewardAt);
        panel->addChild(cell);
    }
    if (auto* name = field<engine::Label>("itemname")) {
        name->setString(records.front().title);
        const engine::Color3B colour = getQualityColor(records.front().quality);
        // The quality colour has no alpha of its own, so 255 is added to make the name opaque.
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
}

void buypaperCellUi::sendClaim(engine::ReplyCallback done) {
    GameRequests::unguarded().getBuyPaperReward(key(), std::move(done));
}
