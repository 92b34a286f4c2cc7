/*
 * Shows one reward tier by comparing the player's challenge count with the need configured under
 * the row's key. The reward cells are built once when the nodes are bound, while the texts and the
 * button state are worked out again each frame from the shared activity state. A claim goes to the
 * server, and its success disables the button and shows the rewards; the lasting claimed state
 * comes from the activity's claim record.
 */
#include "app/ui/active/milestones/ChallengenpcCellUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/milestones/ChallengenpcUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"

static const engine::ClassRegistrar<BaseUi> registrar{
    "ChallengenpcCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        const std::string key = args.is_array() && !args.empty() ? engine::valueText(args[0]) : "";
        return BaseUi::make<ChallengenpcCellUi>(key);
    }};
static const DevOpener devOpener{"ChallengenpcCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

namespace {

const nlohmann::json& state() {
    return Activity::instance().getActivityDataByKey(ChallengenpcUi::kKey);
}

// Reads a field given as a number or as text; a missing or non-numeric one counts 0, so the
// callers need no check of their own.
double numberIn(const nlohmann::json& record, const std::string& field) {
    return engine::numberOrTextOf(engine::member(record, field)).value_or(0);
}

}  // namespace

ChallengenpcCellUi::ChallengenpcCellUi(std::string key, Callback callback)
    : BaseListViewCellUi(uiPath("active", "ChallengenpcCellUi")),
      key_(std::move(key)),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(ChallengenpcCellUi, getButtonClick);
    setName("row " + key_);
}

const nlohmann::json& ChallengenpcCellUi::tier() const {
    return engine::member(ActivityCfg::instance().getCfgByKey(ChallengenpcUi::kKey), key_);
}

double ChallengenpcCellUi::need() const {
    return numberIn(tier(), "num");
}

double ChallengenpcCellUi::have() const {
    return numberIn(state(), "num");
}

// With a need of 10, a count of 7 is NotReached whatever the claims say. From 10 on, the claim
// record decides: 1 under the row's key is Claimed, and anything else, a missing entry included,
// is Claimable.
activityPage::MarkState ChallengenpcCellUi::markState() const {
    using activityPage::MarkState;
    if (have() < need()) return MarkState::NotReached;
    return numberIn(engine::member(state(), "hadget"), key_) == 1 ? MarkState::Claimed : MarkState::Claimable;
}

void ChallengenpcCellUi::bindLocalString() {
    setLocalStringForButton("getButton", "GrowthPlanCellGet");
}

void ChallengenpcCellUi::bindUiNode() {
    initLoading();
}

// Must run once per row: the reward cells are added without removing earlier ones, so a second
// call would stack another set on top. What changes later belongs in refresh().
void ChallengenpcCellUi::initLoading() {
    refresh();
    auto* strip = field("rewardListView");
    if (!strip) return;
    int n = 0;
    for (const std::string& item : Split(engine::textOr(engine::member(tier(), "drop"), ""), "|")) {
        if (item.empty()) continue;
        auto cell = BaseUi::make<CommonItemCellUi>(item, false, false, true);
        // The cells start at 20 and stand 110 apart: 20, 130, 240. Since n counts only the cells
        // made, an empty part in the reward text leaves no gap.
        cell->setPosition(kRewardLeft + kRewardStride * n, 0);
        strip->addChild(cell);
        ++n;
    }
}

void ChallengenpcCellUi::refresh() {
    const double needed = need();
    setStringForLabel("acctitle1", getlocal("challengenpc_cell_des1", {needed}));
    setStringForLabel("acctitle2", getlocal("challengenpc_cell_des2", {std::min(have(), needed), needed}));
    // Comes after both texts are set, because their lengths vary with the numbers in them.
    activityPage::labelsInARow(*this, {"acctitle1", "acctitle2"}, kLineGap);
    activityPage::showMarkButton(*this, "getButton", markState());
}

void ChallengenpcCellUi::fastTick(double) {
    // Without a state the row keeps its last texts and button. The first refresh, made while
    // binding, has no such check and then shows a count of 0.
    if (!state().is_object()) return;
    refresh();
}

void ChallengenpcCellUi::getButtonClick() {
    // Read at the tap and carried as text, so the popup needs neither the row nor the
    // configuration when the reply arrives.
    const std::string rewards = engine::textOr(engine::member(tier(), "drop"), "");
    // The popup and the tutorial step come whether or not the row is still shown; the row's button only
    // while it is.
    GameRequests::unguarded().getChallengeNPCReward(
        key_, onSuccess([disableButton =
                             guarded([this] { setButtonDisable(field<engine::Button>("getButton"), true); }),
                         rewards](const nlohmann::json&) {
            disableButton();
            BaseUi::make<CommonRewardNewUi>(rewards)->show();
            CommonDialogTool::tips(getlocal("GetSuccess"));
            setNextUserLead();
        }));
    if (callback_) callback_();
}
