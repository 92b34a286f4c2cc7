/*
 * Shows one row of the point rewards and lets the player claim it. The id given at construction
 * picks the row's record in the configuration and its claim entry in the activity state.
 * initLoading() stores the needed points and the reward text, and these two members steer the
 * later steps: an empty reward text stops both fastTick() and the claim. Claiming sends a request
 * and shows its reply, while the button's claimed look follows from the state on a later tick.
 */
#include "app/ui/active/draws/LuckyGoddessRewardCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/draws/LuckyGoddessUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "app/ui/event/MothSignMsgBoxContentUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, LuckyGoddessRewardCellUi, long long);
static const DevOpener devOpener{"LuckyGoddessRewardCellUi",
                                 {.arguments = {{"id", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

const nlohmann::json& state() {
    return Activity::instance().getActivityDataByKey(LuckyGoddessUi::kKey);
}

}  // namespace

// Static because the constructor passes the path to its base class, before the members of this
// class exist.
std::string LuckyGoddessRewardCellUi::filePath() {
    return uiPath("active", "LuckyGoddessRewardCellUi");
}

// The id is kept as text because it serves as an object key, both in pointsReward and in hadget.
LuckyGoddessRewardCellUi::LuckyGoddessRewardCellUi(long long id)
    : BaseListViewCellUi(filePath()), pActiveKey_(LuckyGoddessUi::kKey), pId_(std::to_string(id)) {
    FLEET_HANDLERS(LuckyGoddessRewardCellUi, rewardButtonClick);
    setName("pointReward " + pId_);
}

void LuckyGoddessRewardCellUi::bindLocalString() {
    setStringForLabel("infoText", "");
    setLocalStringForButton("rewardButton", "challenge_reward_button_accept");
    // Comes last because initLoading() replaces the blank infoText and may hide the button;
    // clearing the label afterwards would wipe the description.
    initLoading();
}

void LuckyGoddessRewardCellUi::initLoading() {
    const nlohmann::json& record = engine::member(
        engine::member(ActivityCfg::instance().getCfgByKey(pActiveKey_), "pointsReward"), pId_);
    // A key that the table lacks leaves the row empty, claimable by nobody.
    if (!record.is_object()) {
        setShown(findField("rewardButton"), false);
        return;
    }
    // The points may be stored as a number or as text, and without a usable value the threshold is
    // 0.
    pPoint_ = engine::numberOrTextOf(engine::member(record, "points")).value_or(0);
    reward_ = engine::textOr(engine::member(record, "reward"));
    setStringForLabel("infoText", getlocal("wishwellPointGetDesc", {engine::member(record, "points")}));
    auto* panel = findField("itemPanel");
    const RewardList records = parseReward(reward_);
    // Only the first reward gets an icon. A tap on it opens a box built from the whole reward
    // text.
    if (!panel || records.empty()) return;
    auto icon = BaseUi::make<CommonItemCellIconUi>();
    icon->setFromRewardData(records.front());
    icon->setItemClick(guarded([this] { itemClick(); }));
    // With the anchor in its middle, the icon sits centred at half the panel's size: a panel of 80
    // by 80 puts it at 40, 40.
    icon->setAnchorPoint({0.5, 0.5});
    icon->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
    panel->addChild(icon);
}

// Returns -1 when the state has no entry for this id, otherwise the entry's whole number.
// fastTick() takes only 1 as claimed, so -1 and 0 both leave the button open.
int LuckyGoddessRewardCellUi::claimState() const {
    const nlohmann::json& value = engine::member(engine::member(state(), "hadget"), pId_);
    if (value.is_null()) return -1;
    return static_cast<int>(engine::wholeOr(value, 0, "hadget"));
}

void LuckyGoddessRewardCellUi::fastTick(double) {
    if (!state().is_object() || reward_.empty()) return;
    const bool claimed = claimState() == 1;
    if (!onValueChange("claimed", claimed)) return;
    setButtonDisable(field<engine::Button>("rewardButton"), claimed);
    setLocalStringForButton("rewardButton", claimed ? "challenge_reward_button_already_accept"
                                                    : "challenge_reward_button_accept");
}

void LuckyGoddessRewardCellUi::rewardButtonClick() {
    if (!state().is_object() || reward_.empty()) return;
    // Reaching the threshold exactly is enough: for a row of 100 points, 100 passes and 99 gets
    // the tip. Points missing from the state count as 0.
    if (engine::numberOrTextOf(engine::member(state(), "point")).value_or(0) < pPoint_) {
        CommonDialogTool::tips(getlocal("wishwellIntegralNotEnough"));
        return;
    }
    requests().getWishwellPointRewards(
        pId_, onSuccess([](const nlohmann::json& data) {
            // The reply only opens the popup. The button is left to fastTick(), which disables it
            // once hadget reads 1 for this id.
            BaseUi::make<CommonRewardNewUi>(engine::textOr(engine::member(data, "rewards")))->show();
        }));
}

void LuckyGoddessRewardCellUi::itemClick() {
    CommonMsgBoxDialog::Button confirm{.color = "red", .title = getlocal("confirm"), .index = 1, .pos = 0.5};
    BaseUi::make<CommonMsgBoxDialog>(
        getlocal("storage_prop_information"), std::vector{confirm},
        CommonMsgBoxDialog::Content{BaseUi::make<MothSignMsgBoxContentUi>(reward_)})
        ->show();
}
