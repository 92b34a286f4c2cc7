/*
 * Draws one row of the task list from a task id. Binding and each tick both call draw, which reads
 * the record anew and takes the server time once, so that texts, panel and buttons of a pass agree
 * on one state. Clicks only hand the id to the actions the row was given; the row itself sends no
 * request.
 */
#include "app/ui/sailing/SailingTaskCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/network/base.h"
#include "app/ui/sailing/SailingDev.h"
#include "app/ui/sailing/SailingStatePanels.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

namespace {

// Made by name (the development driver): the row of a task of the model, after the task list is fetched.
const engine::ClassRegistrar<BaseUi> registrar{"SailingTaskCellUi", [](const nlohmann::json& args) {
                                                   // Made without actions: the click handlers test for
                                                   // that, so the buttons of such a row do nothing.
                                                   return BaseUi::make<SailingTaskCellUi>(
                                                       engine::valueText(sailing::firstArgument(args)),
                                                       SailingTaskCellUi::Actions{});
                                               }};
const DevOpener devOpener{"SailingTaskCellUi",
                          {.arguments = {{"taskId", DevOpener::Kind::Text}},
                           .sample = "550205",
                           .request = &sailing::fetchTasksFirst}};

// The names are matched to the struct's fields by position. All are plain strings, so two swapped
// names would still compile and send a text or a bar to the wrong node.
const SailingStatePanels kPanels{"sailingPanel", "txtSailingTime",          "sailing_time", "workingPanel",
                                 "prgWorking",   "txtWorkingCountdownTime", "finishPanel",  "prgFinished"};

}  // namespace

SailingTaskCellUi::SailingTaskCellUi(std::string taskId, Actions actions)
    : BaseListViewCellUi(uiPath("sailing", "SailingTaskCellUi")),
      taskId_(std::move(taskId)),
      actions_(std::move(actions)) {
    FLEET_HANDLERS(SailingTaskCellUi, btnDispatchClick, btnCheckClick, btnGetRewardClick);
    // The scene dump names each row by its task.
    setName("task " + taskId_);
}

void SailingTaskCellUi::bindUiNode() {
    draw();
}

void SailingTaskCellUi::tick(double) {
    draw();
}

void SailingTaskCellUi::draw() {
    using State = SailingTask::State;
    const long long now = base().serverTime;
    const SailingTask task = SailingTask::of(taskId_);
    const State state = task.state(now);
    if (state == State::Unusable) {
        sailing::showText(*this, "txtTaskName", getlocal("notopen_title"));
        // The row may have shown a usable task before, so its old description has to be emptied.
        sailing::showText(*this, "txtDescribe", "");
    } else {
        sailing::showText(*this, "txtTaskName", task.name());
        sailing::showText(*this, "txtDescribe", task.description());
        // The sprite is set on a change of state, not on each tick. shownState_ starts as
        // Unusable, so the first draw of a usable task always sets it.
        if (state != shownState_) setSpriteByQuality(field("spQuality"), task.quality());
    }
    kPanels.draw(*this, task, state, now);
    // Each button belongs to a single state, so at most one shows, and an unusable task gets none.
    if (auto* node = field("btnDispatch")) node->setVisible(state == State::Offered);
    if (auto* node = field("btnCheck")) node->setVisible(state == State::UnderWay);
    if (auto* node = field("btnGetReward")) node->setVisible(state == State::Finished);
    if (auto* node = field("finishStateLabel")) node->setVisible(state == State::Claimed);
    if (state == State::Claimed) sailing::showText(*this, "finishStateLabel", getlocal("sailing_claimed"));
    // Stored last, since the sprite test above needs the state of the previous pass.
    shownState_ = state;
}

void SailingTaskCellUi::btnDispatchClick() {
    if (actions_.open) actions_.open(taskId_);
}

void SailingTaskCellUi::btnCheckClick() {
    // The same action as dispatch: both buttons lead to the task's detail, and only the state
    // decides which of them is seen.
    if (actions_.open) actions_.open(taskId_);
}

void SailingTaskCellUi::btnGetRewardClick() {
    if (actions_.claim) actions_.claim(taskId_);
}

void SailingTaskCellUi::bindLocalString() {
    setLocalStringForButton("btnDispatch", "sailing_dispatch");
    setLocalStringForButton("btnCheck", "sailing_view");
    setLocalStringForLabel("txtWorkingTip", "sailing_sailing_tip");
    setLocalStringForButton("btnGetReward", "sailing_claim");
    setLocalStringForLabel("txtFinishTip", "sailing_finished");
}
