/*
 * Shows one point milestone with its reward icon and claim button. The constructor reads the
 * needed points and the gift from the configuration, and the binding methods turn them into the
 * text and the icon. After that fastTick works out the state from the activity data and touches
 * the button only when it changes. A click checks the points, sends the claim and shows the
 * rewards of the reply; the row itself changes only through the activity data.
 */
#include "app/ui/active/draws/CrushEggsRewardCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/draws/CrushEggsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "app/ui/event/MothSignMsgBoxContentUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, CrushEggsRewardCellUi, long long);
static const DevOpener devOpener{"CrushEggsRewardCellUi",
                                 {.arguments = {{"id", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

// The activity's data, shared by the methods below. The class has a method of the same name that
// hides this one, so they must write ::state().
const nlohmann::json& state() {
    return Activity::instance().getActivityDataByKey(CrushEggsUi::kKey);
}

}  // namespace

std::string CrushEggsRewardCellUi::filePath() {
    return uiPath("active", "CrushEggsRewardCellUi");
}

CrushEggsRewardCellUi::CrushEggsRewardCellUi(long long id)
    : BaseListViewCellUi(filePath()), pId_(std::to_string(id)) {
    FLEET_HANDLERS(CrushEggsRewardCellUi, rewardButtonClick);
    setName("milestone " + pId_);
    // The table is keyed by the number as text: id 3 reads pointsRewards["3"]. A missing record
    // leaves 0 needed points.
    const nlohmann::json& record = engine::member(
        engine::member(ActivityCfg::instance().getCfgByKey(CrushEggsUi::kKey), "pointsRewards"), pId_);
    pNeedJiFen_ = engine::numberOr(engine::member(record, "points"), 0);
    gift_ = engine::textOr(engine::member(record, "gift"));
}

void CrushEggsRewardCellUi::bindLocalString() {
    setStringForLabel("infoText", getlocal("moneytree_IntegralRewardInfo", {pNeedJiFen_}));
    setLocalStringForButton("rewardButton", "challenge_reward_button_accept");
}

void CrushEggsRewardCellUi::bindUiNode() {
    initLoading();
}

void CrushEggsRewardCellUi::initLoading() {
    auto* panel = field("itemPanel");
    // Only the first reward gets an icon; the detail box opened by a tap is given the whole gift
    // text. An empty reward leaves the panel empty.
    const RewardList records = parseReward(gift_);
    if (!panel || records.empty()) return;
    auto icon = BaseUi::make<CommonItemCellIconUi>();
    icon->setFromRewardData(records.front());
    icon->setItemClick(guarded([this] { itemClick(); }));
    // The centre anchor goes with the half-size position: in a panel of 100 by 80 the icon's
    // middle lies at 50, 40.
    icon->setAnchorPoint({0.5, 0.5});
    icon->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
    panel->addChild(icon);
}

CrushEggsRewardCellUi::State CrushEggsRewardCellUi::state() const {
    const nlohmann::json& claimed = engine::member(engine::member(::state(), "hadget"), pId_);
    // The claim is tested before the points, or a claimed row with enough points would still read
    // as claimable. Null, false and 0 each mean not claimed; false and 0 need separate tests
    // because the JSON library does not treat a boolean and a number as equal.
    if (!claimed.is_null() && claimed != false && claimed != 0) return State::Claimed;
    // Reaching the number exactly is enough: with 100 needed, 100 points are claimable and 99 are
    // locked.
    return pNeedJiFen_ <= engine::numberOr(engine::member(::state(), "point"), 0) ? State::Claimable
                                                                                  : State::Locked;
}

void CrushEggsRewardCellUi::fastTick(double) {
    // Before the data arrives the button is left alone and no state is recorded, so the first real
    // state still counts as a change.
    if (!::state().is_object()) return;
    const State now = state();
    if (!onValueChange("state", static_cast<int>(now))) return;
    setButtonDisable(field<engine::Button>("rewardButton"), now != State::Claimable);
    setLocalStringForButton("rewardButton", now == State::Claimed ? "challenge_reward_button_already_accept"
                                                                  : "challenge_reward_button_accept");
}

void CrushEggsRewardCellUi::rewardButtonClick() {
    // The points are compared again at the moment of the click; with too few a tip is shown and no
    // request goes out.
    if (engine::numberOr(engine::member(::state(), "point"), 0) < pNeedJiFen_) {
        CommonDialogTool::tips(getlocal("moneytree_IntegralNotEnough"));
        return;
    }
    // The reply handler captures nothing from the row, so it does not depend on the row still
    // existing when the answer comes.
    requests().getActiveExchangeMoneyTree(
        pId_, onSuccess([](const nlohmann::json& data) {
            BaseUi::make<CommonRewardNewUi>(engine::textOr(engine::member(data, "rewards")))->show();
        }));
}

void CrushEggsRewardCellUi::itemClick() {
    CommonMsgBoxDialog::Button confirm{.color = "red", .title = getlocal("confirm"), .index = 1, .pos = 0.5};
    BaseUi::make<CommonMsgBoxDialog>(
        getlocal("storage_prop_information"), std::vector{confirm},
        CommonMsgBoxDialog::Content{BaseUi::make<MothSignMsgBoxContentUi>(gift_)})
        ->show();
}
