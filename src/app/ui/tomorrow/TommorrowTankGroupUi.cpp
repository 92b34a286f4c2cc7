/*
 * Parses the `tomorrowRewards` setting when the nodes are bound and paints its first entry into
 * the picture and the name label. An empty list leaves both as the layout has them.
 */
#include "app/ui/tomorrow/TommorrowTankGroupUi.h"

#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Tank.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, TommorrowTankGroupUi);

TommorrowTankGroupUi::TommorrowTankGroupUi() : BaseUi(uiPath("tomorrow", "TommorrowTankGroupUi")) {}

void TommorrowTankGroupUi::bindUiNode() {
    const RewardList rewards = parseReward(engine::valueText(gameCfg::get("tomorrowRewards")));
    if (rewards.empty()) return;
    const RewardRecord& gift = rewards.front();
    // The large picture is looked up by the ship's id, so a ship reward without one falls back to
    // its icon.
    if (auto* ship = field<engine::Sprite>("tankSprite"))
        loadTextureForSprite(ship, gift.rewardType == RewardType::Ship && gift.rewardId
                                       ? Tank::getTankXImage(*gift.rewardId)
                                       : gift.icon);
    if (auto* name = field<engine::Label>("tankNameLabel")) {
        name->setString(gift.title);
        name->setColor(getQualityColor(gift.quality));
    }
}
