/*
 * Draws one share entry and acts on its button. The icons and the info line are built once from
 * the entry's reward string, while the button is set every frame from stateOf(). A click reads the
 * state afresh and either shares, claims or does neither, so nothing about the state is stored in
 * the cell.
 */
#include "app/ui/active/social/FaceBookShareCellUi.h"

#include <array>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/platform/ShareManager.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, FaceBookShareCellUi, int);
static const DevOpener devOpener{"FaceBookShareCellUi",
                                 {.arguments = {{"entry", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

constexpr int kIconOnly = 4;
constexpr double kIconTopGap = 15;
constexpr std::array<const char*, 4> kButtonTitles{"facebookcellbutton1", "facebookcellbutton2",
                                                   "facebookcellbutton3", "facebookcellbutton4"};

}  // namespace

FaceBookShareCellUi::FaceBookShareCellUi(int entry, std::function<void()> callback)
    : BaseListViewCellUi(uiPath("active", "FaceBookShareCellUi")),
      entry_(entry),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(FaceBookShareCellUi, GetButtonClick);
}

// A missing entry or a number outside 1 to 4 becomes 1, the locked state. fastTick() relies on
// this range when it takes state - 1 as an index into the four button titles.
int FaceBookShareCellUi::stateOf(int entry) {
    const auto& state = Activity::instance().getActivityDataByKey(kKey);
    const auto& value = engine::member(engine::member(state, "hadget"), std::to_string(entry));
    const long long read = engine::wholeOr(value, 1, "hadget");
    return read >= 1 && read <= 4 ? static_cast<int>(read) : 1;
}

std::string FaceBookShareCellUi::rewards() const {
    const auto& state = Activity::instance().getActivityDataByKey(kKey);
    return engine::textOr(
        engine::member(engine::member(engine::member(state, "rewards"), std::to_string(entry_)), "r"), "");
}

void FaceBookShareCellUi::bindUiNode() {
    long long lastCount = 0;
    if (auto* panel = field("rewardPanel")) {
        const engine::Size box = panel->contentSize();
        int k = 0;
        // The reward string lists its items separated by "|". Empty items and those that give no
        // icon are skipped without advancing k, so the icons stand without gaps: in a panel 300
        // wide they start at 0, 100 and 200.
        for (const std::string& item : Split(rewards(), "|")) {
            if (item.empty()) continue;
            auto icon = CommonItemCell::create(kIconOnly, item);
            if (!icon) continue;
            icon->setName("reward" + std::to_string(k + 1));
            icon->setAnchorPoint({0, 1});
            icon->setPosition(k * box.width / 3, box.height - kIconTopGap);
            if (activityPage::isPreciousReward(item))
                activityPage::addPreciousHighlight(*icon, {CommonItemCell::kSide, CommonItemCell::kSide});
            panel->addChild(icon);
            const RewardList records = parseReward(item);
            // Each item that parses overwrites the count, so the info line shows the count of the
            // last one, or 0 when there is none.
            if (!records.empty()) lastCount = records.front().count.value_or(0);
            ++k;
        }
    }
    setStringForLabel("cellinfo", getlocal("facebookCellinfo" + std::to_string(entry_), {lastCount}));
    // Sets the button at once, so that it does not show the layout's own title until the first
    // frame.
    fastTick(0);
}

void FaceBookShareCellUi::fastTick(double) {
    auto* button = field<engine::Button>("GetButton");
    if (!button) return;
    const int state = stateOf(entry_);
    const std::string title = getlocal(kButtonTitles[static_cast<std::size_t>(state - 1)]);
    // The title is set only when it differs, since this runs every frame.
    if (button->titleText() != title) button->setTitleText(title);
    const bool open = state == 2 || state == kClaimState;
    button->setEnabled(open);
    button->setBright(open);
}

void FaceBookShareCellUi::GetButtonClick() {
    const int state = stateOf(entry_);
    if (state == 2) {
        ShareManager::sharePush(entry_, kShareKind);
    } else if (state == kClaimState) {
        // The reward string is copied before the request, because the share state may have changed
        // by the time the answer arrives and the dialog must show what was claimed.
        const std::string configured = rewards();
        requests().getFaceBookShareReward(
            std::to_string(entry_), kClaimState, onSuccess([configured](const nlohmann::json&) {
                BaseUi::make<CommonGetRewardDialog>(getlocal("storage_getreward_title"), configured, 1)
                    ->show();
                CommonDialogTool::tips(getlocal("GetSuccess"));
            }));
    }
    // The callback runs on every click, whatever the state, and does not wait for the answer to a
    // claim.
    if (callback_) callback_();
}
