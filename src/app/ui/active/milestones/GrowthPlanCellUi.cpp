/*
 * Shows one payout step of the growth fund and claims it. The level and gems are written once from
 * the configuration, while each frame checks the purchase, the claim record and the player's level
 * to decide whether the button must be dimmed. A successful claim is passed to the owner through
 * the callback, which may replace this row.
 */
#include "app/ui/active/milestones/GrowthPlanCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/eventGrowCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/FeatureGate.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, GrowthPlanCellUi, int);
static const DevOpener devOpener{"GrowthPlanCellUi",
                                 {.arguments = {{"number", DevOpener::Kind::Number}}, .sample = "2"}};

namespace {

const nlohmann::json& step(const std::string& id) {
    return engine::member(eventGrowCfg::get("rewards"), id);
}

}  // namespace

std::string GrowthPlanCellUi::filePath() {
    return uiPath("active", "GrowthPlanCellUi");
}

GrowthPlanCellUi::GrowthPlanCellUi(int number, Callback callback)
    : BaseListViewCellUi(filePath()), number_(number), callback_(std::move(callback)) {
    FLEET_HANDLERS(GrowthPlanCellUi, GetButtonClick);
    setName("row " + id());
}

void GrowthPlanCellUi::bindLocalString() {
    setLocalStringForButton("GetButton", "GrowthPlanCellGet");
}

void GrowthPlanCellUi::bindUiNode() {
    const nlohmann::json& row = step(id());
    setStringForLabel("levelLable", getlocal("GrowthPlanCellLevelLable",
                                             {engine::valueText(engine::member(row, "level"))}));
    const RewardList rewards = parseReward(engine::textOr(engine::member(row, "r"), ""));
    // Only the first reward of the step supplies the gem number in the title; an empty reward list
    // or a reward without a count shows 0.
    const long long gems = rewards.empty() ? 0 : rewards.front().count.value_or(0);
    setStringForLabel("TitleLabel", getlocal("GrowthPlanCellTitle", {gems}));
}

void GrowthPlanCellUi::fastTick(double) {
    const nlohmann::json& s = Activity::instance().getActivityDataByKey("grow");
    if (!s.is_object()) return;
    auto* button = field<engine::Button>("GetButton");
    // A missing "buy" is an empty optional, which is not equal to 1.0, so it counts as not bought.
    const bool isBought = engine::numberOrTextOf(engine::member(s, "buy")) == 1.0;
    const nlohmann::json& claim = engine::member(engine::member(s, "r"), id());
    const double need = engine::numberOrTextOr(engine::member(step(id()), "level"), 0);
    // Any one of the three reasons is enough: plan not bought, an entry in the claims, or the
    // level gate not open. An entry of any value dims the button, but only the value 1 also
    // changes its caption below.
    if (!isBought || !claim.is_null() || !FeatureGate::check({.level = need}).open())
        setButtonDisable(button, true);
    if (isBought && engine::numberOrTextOf(claim) == 1.0) {
        setButtonDisable(button, true);
        setLocalStringForButton("GetButton", "GrowthPlanCellGet2");
    }
}

void GrowthPlanCellUi::GetButtonClick() {
    if (!Activity::instance().getActivityDataByKey("grow").is_object()) return;
    // Guarded because the reply can arrive after the row has been replaced; the callback is then
    // skipped while the tips still show.
    auto passOn = guarded([this] {
        if (callback_) callback_(number_);
    });
    GameRequests::unguarded().getGrowthPlanReward(id(), [passOn](const engine::Reply& reply) {
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("GetFail"));
            return;
        }
        CommonDialogTool::tips(getlocal("GetSuccess"));
        // Stays last: the growth-fund page refills its list in this callback, and that clears out
        // this very row.
        passOn();
    });
}
