/*
 * Draws a task cell from two sources, the fixed table row and the player's progress entry, both
 * found by key_ in the place kind_ selects. bindLocalString() does all the drawing, icons and
 * button choice included. A claim sends the key and leaves the cell as it is; the reply just shows
 * the reward, and the new state arrives through the models.
 */
#include "app/ui/tasks/DailyTasksCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/dailytaskCfg.h"
#include "app/config/gameConfig/taskCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/models/DailyTasks.h"
#include "app/models/Tasks.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/tasks/TaskRewards.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, DailyTasksCellUi, std::string, int);
static const DevOpener devOpener{
    "DailyTasksCellUi",
    {.arguments = {{"key", DevOpener::Kind::Text}, {"kind", DevOpener::Kind::Number}}, .sample = "t1,1"}};

namespace {
constexpr const char* kIconFolder = "ccs/UiImages/icon/";
}

DailyTasksCellUi::DailyTasksCellUi(std::string key, int kind)
    : BaseListViewCellUi(uiPath("tasks", "DailyTasksCellUi")), key_(std::move(key)), kind_(kind) {
    FLEET_HANDLERS(DailyTasksCellUi, getRewardButtonClick, jumpButtonClick);
}

const nlohmann::json& DailyTasksCellUi::row() const {
    // A kind other than kDaily is treated as a chain task, here and in entry(), so both look in
    // matching places.
    return kind_ == kDaily ? dailytaskCfg::get(key_) : taskCfg::get(key_);
}

const nlohmann::json& DailyTasksCellUi::entry() const {
    return engine::member(
        kind_ == kDaily ? DailyTasks::instance().GetDailyTasks() : Tasks::instance().GetTasks(), key_);
}

std::string DailyTasksCellUi::rewards() const {
    return engine::textOr(engine::member(row(), "r"), "");
}

void DailyTasksCellUi::bindLocalString() {
    const nlohmann::json& task = row();
    const RewardList reward = parseReward(rewards());
    // A task without a recorded "num" counts as 0 done.
    const long long done = engine::wholeOr(engine::member(entry(), "num"), 0, "num");
    std::string target;
    if (kind_ == kDaily) {
        const std::string kind = engine::valueText(engine::member(task, "dtype"));
        const std::string icon = engine::textOr(engine::member(task, "icon"), "");
        // The icon comes from the table and becomes part of a path, so its name without the
        // extension must pass isPlainId first: "box.png" is tested as "box". With no dot, rfind
        // gives npos and substr keeps the whole name. If the test fails, the layout's picture
        // stays.
        if (isPlainId(icon.substr(0, icon.rfind('.'))))
            loadTextureForSprite(field<engine::Sprite>("taskImage"), kIconFolder + icon);
        setStringForLabel("taskTitleLabel", getlocal("dailytask_name_" + kind));
        setStringForLabel("taskInfoLabel", getlocal("dailytask_desc_" + kind));
        target = engine::valueText(engine::member(task, "num"));
        setStringForLabel("scoreLabel",
                          getlocal("dailytask_score", {engine::valueText(engine::member(task, "point"))}));
    } else {
        // A chain's task has no icon of its own: its reward's stands for it.
        if (!reward.empty() && !reward.front().icon.empty())
            loadTextureForSprite(field<engine::Sprite>("taskImage"), reward.front().icon);
        setStringForLabel("taskTitleLabel", getlocal("task_title"));
        setStringForLabel("taskInfoLabel", taskCfg::description(task));
        // The goal is optional; without one the progress reads "/0" after the count.
        const auto goal = taskCfg::target(task);
        target = goal ? std::to_string(*goal) : "0";
        setShown(findField("scoreLabel"), false);
    }
    // With 3 done of 5 the label ends in "3/5". The target is text because daily rows give it
    // straight from the table and chain rows through taskCfg.
    setStringForLabel("taskNumLabel", getlocal("dailytask_progress") + std::to_string(done) + "/" + target);
    setStringForLabel("rewardTtileLabel", getlocal("dailytask_reward"));
    // Only the first reward has a place in the cell; claiming still shows the full reward string.
    // A reward without a count reads "x0".
    if (!reward.empty()) {
        if (!reward.front().icon.empty())
            loadTextureForSprite(field<engine::Sprite>("reward1Sprite"), reward.front().icon);
        setStringForLabel("rewardNum1Label", "x" + std::to_string(reward.front().count.value_or(0)));
    } else {
        setShown(findField("reward1Sprite"), false);
        setStringForLabel("rewardNum1Label", "");
    }
    // Just one of the two buttons is shown. A missing entry or flag reads as 0 and leaves the jump
    // button.
    const bool claimable = engine::numberOr(engine::member(entry(), "f"), 0) == 1;
    setShown(findField("getRewardButton"), claimable);
    setShown(findField("jumpButton"), !claimable);
    setLocalStringForButton("getRewardButton", "dailytask_get");
    setLocalStringForButton("jumpButton", "dailytask_go");
}

void DailyTasksCellUi::getRewardButtonClick() {
    // The reward string is copied into the callback, which does not capture the cell. The list may
    // have been redrawn and this cell released by the time the reply comes.
    const std::string claimed = rewards();
    auto answered = onSuccess(
        [claimed](const nlohmann::json&) { taskRewards::show(taskRewards::kClaimedTitle, claimed); });
    if (kind_ == kDaily)
        requests().getDailyTasksReward(key_, answered);
    else
        requests().getTasksReward(key_, answered);
}

void DailyTasksCellUi::jumpButtonClick() {
    // The screens where the tasks are done are reached from the main screen: the way there starts by
    // closing the tasks.
    if (auto dialog = BaseDialog::getDialogForName("TasksDialog")) dialog->close();
}
