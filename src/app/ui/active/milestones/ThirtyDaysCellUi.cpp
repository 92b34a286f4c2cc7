/*
 * Builds the row of one day from the reward table and the activity's state, which decides during
 * binding whether the button can be pressed. The claim request carries no day, so the row's own
 * day only selects which single button is enabled and what the callback receives. The icon strip
 * is held by the row and can be reached through `rewards()`.
 */
#include "app/ui/active/milestones/ThirtyDaysCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/openServiceCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/network/GameRequests.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/milestones/LevelUpgradeCellUi.h"
#include "app/ui/active/milestones/ThirtyDaysUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ThirtyDaysCellUi, int);
static const DevOpener devOpener{"ThirtyDaysCellUi",
                                 {.arguments = {{"day", DevOpener::Kind::Number}}, .sample = "1"}};

std::string ThirtyDaysCellUi::filePath() {
    return uiPath("active", "ThirtyDaysCellUi");
}

ThirtyDaysCellUi::ThirtyDaysCellUi(int day, Callback callback)
    : BaseListViewCellUi(filePath()), day_(day), callback_(std::move(callback)) {
    FLEET_HANDLERS(ThirtyDaysCellUi, GetButtonClick);
    setName("day " + std::to_string(day_));
}

void ThirtyDaysCellUi::bindLocalString() {
    setLocalStringForButton("GetButton", "GrowthPlanCellGet");
}

void ThirtyDaysCellUi::bindUiNode() {
    if (auto* title = field<engine::Label>("TitleLabel")) {
        title->setString(getlocal("activeThirtyDaysCellTitle", {day_}));
        changeLabel2Rich(title);
    }
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(ThirtyDaysUi::kKey);
    const auto num = engine::numberOrTextOf(engine::member(state, "num"));
    // With `num` 4 and `f` 0 only the row of day 5 can be claimed. If either value cannot be read
    // the button stays disabled: a missing `num` fails the first test, and an empty optional is
    // unequal to 0.0.
    const bool claimable =
        num && *num + 1 == day_ && engine::numberOrTextOf(engine::member(state, "f")) == 0.0;
    setButtonDisable(field<engine::Button>("GetButton"), !claimable);
    // Without the panel `rewards_` stays null, and so does what `rewards()` returns. A day whose
    // table entry holds no text passes an empty reward text.
    if (auto* panel = field("rewardPanel"))
        rewards_ = activityPage::rewardIconStrip(*panel, engine::textOr(openServiceCfg::row(day_), ""),
                                                 LevelUpgradeCellUi::kRewardSlot,
                                                 LevelUpgradeCellUi::kFixedStripUpTo, true);
}

void ThirtyDaysCellUi::GetButtonClick() {
    activityPage::claimRowRewardsOfReply(
        *this, "GetButton",
        [](engine::ReplyCallback done) { GameRequests::unguarded().getOpenServiceReward(std::move(done)); },
        [this] {
            // The constructor's default callback is empty, and calling an empty `std::function`
            // would throw.
            if (callback_) callback_(day_);
        },
        false);
}
