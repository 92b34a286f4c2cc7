/*
 * Builds one tier's cell from the stored activity state and sends its claim. Both bind methods
 * read the state afresh from Activity, finding the tier by its number written as a text key, and
 * the cell keeps no copy of what they read. A successful claim locks the button and shows the
 * rewards from the reply, while the title, icons and stored state are left as they are.
 */
#include "app/ui/active/social/InviteFriendsCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, InviteFriendsCellUi, int);
static const DevOpener devOpener{"InviteFriendsCellUi",
                                 {.arguments = {{"tier", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

constexpr int kIconCountAndName = 1;
constexpr double kIconTopGap = 2;

// A count or flag that is missing or unreadable counts as 0, so the comparisons below need no
// checks of their own.
double numberIn(const nlohmann::json& value) {
    return engine::numberOrTextOf(value).value_or(0);
}

}  // namespace

InviteFriendsCellUi::InviteFriendsCellUi(int tier, std::function<void()> callback)
    : BaseListViewCellUi(uiPath("active", "InviteFriendsCellUi")),
      tier_(tier),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(InviteFriendsCellUi, GetButtonClick);
}

void InviteFriendsCellUi::bindLocalString() {
    setLocalStringForButton("GetButton", "GrowthPlanCellGet");
    // After the default title, which a claimed tier replaces.
    const auto& state = Activity::instance().getActivityDataByKey(kKey);
    const std::string mark = std::to_string(tier_);
    const auto& row =
        engine::member(engine::member(engine::member(state, "rewardscfg"), "inviteRewards"), mark);
    const bool reached =
        numberIn(engine::member(state, "totalinvit")) >= numberIn(engine::member(row, "num"));
    // "hadget" is keyed by tier, and 1 marks a claim. With tier 3 needing 5 friends and 7 invited,
    // the button is enabled until "hadget" holds 1 under "3".
    const bool claimed = numberIn(engine::member(engine::member(state, "hadget"), mark)) == 1;
    if (auto* button = field<engine::Button>("GetButton")) {
        button->setEnabled(reached && !claimed);
        button->setBright(reached && !claimed);
        if (reached && claimed) button->setTitleText(getlocal("GrowthPlanCellGet2"));
    }
}

void InviteFriendsCellUi::bindUiNode() {
    const auto& state = Activity::instance().getActivityDataByKey(kKey);
    const std::string mark = std::to_string(tier_);
    const auto& row =
        engine::member(engine::member(engine::member(state, "rewardscfg"), "inviteRewards"), mark);
    const double needed = numberIn(engine::member(row, "num"));
    const double invited = numberIn(engine::member(state, "totalinvit"));
    // The needed count is passed twice because the text takes it as both its first and its third
    // value, around the invited count.
    setStringForLabel("TitleLabel", getlocal("inviteFriends_cellTitle", {needed, invited, needed}));
    auto* panel = field("rewardPanel");
    if (!panel) return;
    const engine::Size box = panel->contentSize();
    int k = 0;
    for (const std::string& item : Split(engine::textOr(engine::member(row, "r"), ""), "|")) {
        if (item.empty()) continue;
        auto icon = CommonItemCell::create(kIconCountAndName, item);
        if (!icon) continue;
        icon->setName("reward" + std::to_string(k + 1));
        icon->setAnchorPoint({0, 1});
        // With the anchor at the top left, a panel 300 wide puts icons at 0, 100 and 200; a fourth
        // would start at the right edge. Skipped items leave no gap, since k grows only after an
        // icon is added.
        icon->setPosition(k * box.width / 3, box.height - kIconTopGap);
        if (activityPage::isPreciousReward(item))
            activityPage::addPreciousHighlight(*icon, {CommonItemCell::kSide, CommonItemCell::kSide});
        panel->addChild(icon);
        ++k;
    }
}

void InviteFriendsCellUi::GetButtonClick() {
    requests().getFBReward(
        tier_, onSuccess([this](const nlohmann::json& data) {
            // Locked here by hand, because nothing in this handler runs bindLocalString again.
            setButtonDisable(field<engine::Button>("GetButton"), true);
            const std::string rewards = engine::textOr(engine::member(data, "rewards"), "");
            if (!rewards.empty())
                BaseUi::make<CommonGetRewardDialog>(getlocal("storage_getreward_title"), rewards, 1)->show();
            CommonDialogTool::tips(getlocal("GetSuccess"));
        }));
    // Runs as soon as the request call returns and outside the success handler, so it tells the
    // owner nothing about whether the claim succeeded.
    if (callback_) callback_();
}
