/*
 * Builds one row of the level-reward list from its key and sends its claim. Level, button state
 * and icons are read once, when the nodes are bound, so a later change of the player's level does
 * not reach a row that already exists. The key leads to everything else: it finds the level and
 * rewards in the table and names the reward in the request.
 */
#include "app/ui/active/milestones/LevelUpgradeCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/eventLevelCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/FeatureGate.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/milestones/LevelUpgradeUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, LevelUpgradeCellUi, std::string);
static const DevOpener devOpener{"LevelUpgradeCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "lv12"}};

std::string LevelUpgradeCellUi::filePath() {
    return uiPath("active", "LevelUpgradeCellUi");
}

LevelUpgradeCellUi::LevelUpgradeCellUi(std::string key, Callback callback)
    : BaseListViewCellUi(filePath()), key_(std::move(key)), callback_(std::move(callback)) {
    FLEET_HANDLERS(LevelUpgradeCellUi, GetButtonClick);
    setName("row " + key_);
}

void LevelUpgradeCellUi::bindLocalString() {
    setLocalStringForButton("GetButton", "GrowthPlanCellGet");
}

void LevelUpgradeCellUi::bindUiNode() {
    // A key for which the table gives no level counts as level 0.
    const long long needLv = eventLevelCfg::levelOf(key_).value_or(0);
    setStringForLabel("TitleLabel", getlocal("activeLevelRewardCellTitle", {needLv}));
    setButtonDisable(field<engine::Button>("GetButton"), !FeatureGate::check({.level = needLv}).open());
    // Settled before the icons are made, because the strip below takes the value as an argument.
    opensDetail_ = Player::instance().tutorial().beforeLastCompulsoryGuide() ||
                   Misc::instance().getLeadData() == LevelUpgradeUi::kNoGuide;
    if (auto* panel = field("rewardPanel"))
        rewards_ = activityPage::rewardIconStrip(*panel, engine::textOr(eventLevelCfg::get(key_), ""),
                                                 kRewardSlot, kFixedStripUpTo, opensDetail_);
}

void LevelUpgradeCellUi::GetButtonClick() {
    // The helper gets the sending and the callback as two separate steps, so this method itself
    // only says what to send and whom to tell.
    activityPage::claimRowRewardsOfReply(
        *this, "GetButton",
        [this](engine::ReplyCallback done) {
            GameRequests::unguarded().activeActivelevel(key_, std::move(done));
        },
        [this] {
            // The callback is empty by default, and calling an empty std::function would throw.
            if (callback_) callback_(key_);
        },
        true);
}
