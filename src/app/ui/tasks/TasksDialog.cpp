/*
 * Hosts the two task tabs and keeps the score bar and chests in step with the daily score record.
 * bindUiNode() sets up the tabs, each with a function that makes its page; fastTick() watches the
 * record and redraws the bar on a change. Drawing and tapping both go through chestState(), so a
 * chest's look and what its tap does follow the same rule. No state is changed here after a claim;
 * it comes back through the model.
 */
#include "app/ui/tasks/TasksDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/dailytaskReward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/DailyTasks.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/tasks/DailyTasksUi.h"
#include "app/ui/tasks/TaskRewards.h"
#include "app/ui/tasks/TasksUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressTimer.h"

REGISTER_CLASS(BaseUi, TasksDialog, std::optional<int>);

static const DevOpener devOpener{"TasksDialog", {.arguments = {{"tab", DevOpener::Kind::Number, true}}}};

namespace {
constexpr const char* kGlowName = "preciousHighlight";
constexpr engine::Size kChestIcon{80, 80};
constexpr double kOpenedOpacity = 120;

const nlohmann::json& chestRow(int chest) {
    return dailytaskReward::row(chest);
}

double chestPoints(int chest) {
    return engine::numberOr(engine::member(chestRow(chest), "point"), 0);
}

double score() {
    return engine::numberOr(engine::member(DailyTasks::instance().getScoreData(), "s"), 0);
}
}  // namespace

// Only kTaskTab opens the task tab. No value, or an unknown one such as 7, falls back to the daily
// tab.
TasksDialog::TasksDialog(std::optional<int> tab)
    : BaseDialog(uiPath("tasks", "TasksDialog")),
      tab_(tab.value_or(kDailyTab) == kTaskTab ? kTaskTab : kDailyTab) {
    FLEET_HANDLERS(TasksDialog, rewardButton1Click, rewardButton2Click, rewardButton3Click);
}

TasksDialog::~TasksDialog() = default;

void TasksDialog::bindUiNode() {
    auto* tabPanel = field("tabPanel");
    auto* content = field("contentPanel");
    // Without both panels there is nowhere to put the tabs, and tabViewComponent() stays null.
    if (!tabPanel || !content) return;
    tabs_ = std::make_unique<TabViewComponent>(*tabPanel, *content);
    setUserField("tabViewComponent", tabs_.get());
    tabs_->bindTabAndView(kDailyTabButton,
                          []() -> std::shared_ptr<engine::Node> { return BaseUi::make<DailyTasksUi>(); });
    tabs_->bindTabAndView(kTaskTabButton,
                          []() -> std::shared_ptr<engine::Node> { return BaseUi::make<TasksUi>(); });
    // Comes after both bindings, since the tab switched to must already have its page function.
    tabs_->switchTab(tab_ == kTaskTab ? kTaskTabButton : kDailyTabButton);
}

void TasksDialog::bindLocalString() {
    setLocalStringForButton(kDailyTabButton, "dailytask_tabDaily");
    setLocalStringForButton(kTaskTabButton, "dailytask_tabTask");
}

void TasksDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("dailytask_title"));
}

TasksDialog::ChestState TasksDialog::chestState(int chest) {
    // The score record keeps a chest's flag under its number as text, so chest 2 is read from "2".
    const nlohmann::json& flag = engine::member(DailyTasks::instance().getScoreData(), std::to_string(chest));
    if (engine::numberOr(flag, 0) == 1) return ChestState::Ready;
    // The flag is tested first because the score alone cannot tell a ready chest from an opened
    // one. For a chest at 50 points: flag 1 is Ready; without it a score of 40 is Locked and 60 is
    // Opened.
    return score() >= chestPoints(chest) ? ChestState::Opened : ChestState::Locked;
}

void TasksDialog::fastTick(double) {
    onValueChange("score", DailyTasks::instance().getScoreData(), [this] { drawScoreBar(); });
}

void TasksDialog::drawScoreBar() {
    const double day = score();
    setStringForLabel("rewardAllLabel", getlocal("dailytask_scoreAll", {engine::numberText(day)}));
    // The score is clamped so that the bar stays within 0 to 100 percent: 45 gives 45, and 130
    // gives 100.
    if (auto* bar = dynamic_cast<engine::ProgressTimer*>(findField("rewardBar")))
        bar->setPercentage(std::clamp(day, 0.0, kFullScore) / kFullScore * 100);
    for (int chest = 1; chest <= dailytaskReward::kChests; ++chest) {
        const std::string n = std::to_string(chest);
        setStringForLabel("rewardLabel" + n, engine::numberText(chestPoints(chest)));
        auto* sprite = field<engine::Sprite>("rewardSprite" + n);
        // A missing sprite skips just this chest's picture; its points label is already set.
        if (!sprite) continue;
        const ChestState state = chestState(chest);
        // The same sprites are reused on every redraw, so each state also has to undo what another
        // left behind: grey, opacity and glow.
        if (state == ChestState::Locked)
            greyOn(sprite);
        else
            greyOff(sprite);
        sprite->setOpacity(state == ChestState::Opened ? kOpenedOpacity : 255);
        // Looking the glow up by name prevents a second one when the score changes while the chest
        // stays Ready. It depends on the added highlight carrying kGlowName.
        engine::Node* glow = sprite->getChildByName(kGlowName);
        if (state == ChestState::Ready && !glow)
            activityPage::addPreciousHighlight(*sprite, kChestIcon);
        else if (state != ChestState::Ready && glow)
            glow->removeFromParent();
    }
}

void TasksDialog::rewardButtonClick(int chest) {
    const std::string rewards = engine::textOr(engine::member(chestRow(chest), "reward"), "");
    // Locked and Opened chests both end here with a preview, so a claim is sent only for a Ready
    // one.
    if (chestState(chest) != ChestState::Ready) {
        taskRewards::show(taskRewards::kPreviewTitle, rewards);
        return;
    }
    // The callback owns a copy of the reward string and does not use the dialog, which may be
    // closed before the reply arrives.
    requests().getDailyScoreGift(chest, onSuccess([rewards](const nlohmann::json&) {
                                     taskRewards::show(taskRewards::kClaimedTitle, rewards);
                                 }));
}
