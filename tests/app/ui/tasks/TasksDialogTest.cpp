// The tasks dialog: the daily list and its empty text, the claim and jump buttons by `f`, a claim accepted
// and one refused, the score bar and its chests in their three states with their taps, and the task tab's
// targets and claim.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ModelCenter.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "app/ui/tasks/DailyTasksCellUi.h"
#include "app/ui/tasks/DailyTasksUi.h"
#include "app/ui/tasks/TasksDialog.h"
#include "app/ui/tasks/TasksUi.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

namespace main_ui_test {
namespace {

using nlohmann::json;

class TasksDialogTest : public MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        // Registered after the base set-up: the reward dialog is replaced by a double, so that the
        // tests can read its name and arguments back from opened.
        engine::ClassRegistry::instance().add<BaseUi>(
            "CommonGetRewardDialog", [](const json& args) -> std::shared_ptr<BaseUi> {
                return BaseUi::make<ScreenDouble>("CommonGetRewardDialog", args);
            });
    }
    // Sends both blocks of the daily tasks together, so a call without a score fills in an empty
    // one.
    static void daily(const json& info, const json& score = json::object()) {
        ModelCenter::instance().fill({{"dailytask", {{"info", info}, {"score", score}}}});
    }
    // Without a tab the choice is left to the dialog, which then opens on the daily list.
    std::shared_ptr<TasksDialog> open(std::optional<int> tab = std::nullopt) {
        auto dialog = show<TasksDialog>(tab);
        runFor(0.5);
        return dialog;
    }
    template <class Tab>
    static Tab* tab(TasksDialog& dialog, const char* button) {
        // Null when the page has not been made yet or is of another class; the last test relies on
        // the first case.
        return dynamic_cast<Tab*>(dialog.tabViewComponent()->getTab(button));
    }
    static std::vector<DailyTasksCellUi*> cells(ListView* list) {
        // A holder whose content is not a task cell adds a null entry, so the size counts holders
        // and an entry may need a check before use. A missing list gives an empty result.
        std::vector<DailyTasksCellUi*> found;
        if (!list) return found;
        for (const auto& holder : list->cells())
            if (auto* cell = dynamic_cast<ListViewCell*>(holder.get()))
                found.push_back(dynamic_cast<DailyTasksCellUi*>(cell->ui()));
        return found;
    }
    std::vector<DailyTasksCellUi*> dailyCells(TasksDialog& dialog) {
        return cells(tab<DailyTasksUi>(dialog, TasksDialog::kDailyTabButton)->listView());
    }
    static std::string text(BaseUi& ui, const char* label) {
        return ui.field<engine::Label>(label)->string();
    }
    static bool shown(BaseUi& ui, const char* name) { return ui.findField(name)->isVisible(); }
    static double bar(TasksDialog& dialog) {
        return dynamic_cast<engine::ProgressTimer*>(dialog.findField("rewardBar"))->percentage();
    }
    // Reads the newest request, so one must have been sent before this is called.
    static json params() { return testing_support::sentRequests().back()["params"]; }
};

TEST_F(TasksDialogTest, AnEmptyDayShowsItsTextAndKeepsTheScoreBar) {
    daily(json::object(), {{"s", 35}, {"1", 1}});
    auto dialog = open();
    auto* list = tab<DailyTasksUi>(*dialog, TasksDialog::kDailyTabButton);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->listView()->cells().empty());
    EXPECT_TRUE(shown(*list, "tasknilLab"));
    EXPECT_EQ(text(*list, "tasknilLab"), getlocal("dailytask_empty"));
    EXPECT_EQ(text(*dialog, "rewardAllLabel"), getlocal("dailytask_scoreAll", {"35"}));
    // The last chest stands at 100 points, so the percentage equals the score up to there.
    EXPECT_DOUBLE_EQ(bar(*dialog), 35);

    // The dialog stays open and only the model changes; two frames later the list has its first
    // cell and the empty text is hidden.
    daily({{"t1", {{"f", 0}}}}, {{"s", 120}});
    runFrames(2);
    EXPECT_FALSE(shown(*list, "tasknilLab"));
    EXPECT_EQ(list->listView()->cells().size(), 1u);
    EXPECT_DOUBLE_EQ(bar(*dialog), 100) << "the bar stops at the last chest's 100 points";
}

TEST_F(TasksDialogTest, ACellOffersTheClaimOnlyAtF1AndShowsItsRow) {
    // The keys cover f at 2, 1, 0 and absent. JSON keeps the keys sorted as text, t1, t13, t19,
    // t77, t9, so finding t9 second shows that the list is sorted by the configuration.
    daily({{"t19", {{"f", 2}, {"num", 1}}},
           {"t9", {{"f", 1}, {"num", 10}}},
           {"t13", {{"f", 0}, {"num", 1}}},
           {"t1", {{"num", 0}}},
           {"t77", {{"f", 1}}}});
    auto dialog = open();
    const auto listed = dailyCells(*dialog);
    ASSERT_EQ(listed.size(), 4u) << "t77 has no row and is left out";
    // A missing f behaves like 0. The number after the slash is the task's target and does not
    // come from the data above: t13 with num 1 reads 1/3.
    struct Case {
        const char* key;
        bool claim;
        const char* progress;
    } cases[] = {{"t1", false, "0/1"}, {"t9", true, "10/10"}, {"t13", false, "1/3"}, {"t19", false, "1/1"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].key);
        ASSERT_NE(listed[i], nullptr);
        EXPECT_EQ(listed[i]->key(), cases[i].key) << "in sortId order";
        EXPECT_EQ(shown(*listed[i], "getRewardButton"), cases[i].claim);
        // One of the two buttons shows at a time, and a task that was already claimed, with f at
        // 2, gets the jump button too.
        EXPECT_EQ(shown(*listed[i], "jumpButton"), !cases[i].claim);
        EXPECT_EQ(text(*listed[i], "taskNumLabel"), getlocal("dailytask_progress") + cases[i].progress);
    }
    // The second cell is t9; its name, reward and points come from its configuration row, as the
    // data gives it only f and num.
    EXPECT_EQ(text(*listed[1], "taskTitleLabel"), getlocal("dailytask_name_9"));
    EXPECT_EQ(text(*listed[1], "rewardNum1Label"), "x10");
    EXPECT_EQ(text(*listed[1], "scoreLabel"), getlocal("dailytask_score", {"15"}));

    ASSERT_TRUE(tap(*listed[0], "jumpButton"));
    runFor(0.5);
    EXPECT_FALSE(dialog->parent()) << "the way to a task starts by closing the tasks";
}

TEST_F(TasksDialogTest, AnAcceptedClaimShowsTheRewardAndTakesBothBadgesOff) {
    // t1 is the only task at f 1, so once it is claimed no task is left to keep a badge lit.
    daily({{"t1", {{"f", 1}, {"num", 1}}}, {"t13", {{"f", 0}}}}, {{"s", 20}});
    auto dialog = open();
    ASSERT_TRUE(RedPointCenter::instance().get("REDPOINT_TASKALL"));
    // The badge is checked twice, as a state in the centre and as a node on the dialog, because
    // either could change without the other.
    EXPECT_TRUE(dialog->findField("REDPOINT_DAILYTASKS")->isVisible());
    ASSERT_TRUE(tap(*dailyCells(*dialog)[0], "getRewardButton"));
    EXPECT_EQ(lastRequest()["cmd"], "task.getdailytask");
    EXPECT_EQ(params()["taskId"], "t1");

    // The reply brings the whole block with t1 moved from f 1 to f 2, which is what updates the
    // list and the badges.
    answer({{"dailytask",
             {{"info", {{"t1", {{"f", 2}, {"num", 1}}}, {"t13", {{"f", 0}}}}}, {"score", {{"s", 20}}}}}});
    runFrames(2);
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_DAILYTASKS"));
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_TASKALL"));
    EXPECT_FALSE(dialog->findField("REDPOINT_DAILYTASKS")->isVisible());
    // The reply names no reward, so the 9_60 shown here has to come from the client's own task
    // data.
    EXPECT_EQ(opened.back(), "CommonGetRewardDialog " +
                                 json::array({getlocal("storage_getreward_title"), "9_60", 1}).dump());
    // The cells are collected anew, since the list may have replaced them while redrawing and the
    // old pointers must not be used.
    const auto redrawn = dailyCells(*dialog);
    ASSERT_FALSE(redrawn.empty());
    EXPECT_TRUE(shown(*redrawn[0], "jumpButton")) << "the list follows the reply's block";
}

TEST_F(TasksDialogTest, ARefusedClaimKeepsTheButtons) {
    daily({{"t9", {{"f", 1}, {"num", 10}}}});
    auto dialog = open();
    auto* cell = dailyCells(*dialog)[0];
    ASSERT_TRUE(tap(*cell, "getRewardButton"));
    // The negative code is a refusal without data; it also ends the key of the toast's text,
    // error_code_-36.
    answer(json::object(), -36);
    runFrames(2);
    EXPECT_EQ(toasts().back(), getlocal("error_code_-36"));
    EXPECT_TRUE(opened.empty());
    // Read again after the frames for the same reason as above; f is still 1, so the claim and its
    // badge must remain.
    auto* kept = dailyCells(*dialog)[0];
    EXPECT_TRUE(shown(*kept, "getRewardButton"));
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_DAILYTASKS"));
}

TEST_F(TasksDialogTest, ChestsShowTheirThreeStatesAndOpenOnlyWhenReady) {
    // The numbered keys are the chests and their values the states: 2 is opened, 1 is ready and 0
    // is locked.
    daily(json::object(), {{"s", 65}, {"1", 2}, {"2", 1}, {"3", 0}});
    auto dialog = open();
    auto* opened1 = dialog->field<engine::Sprite>("rewardSprite1");
    auto* ready = dialog->field<engine::Sprite>("rewardSprite2");
    auto* locked = dialog->field<engine::Sprite>("rewardSprite3");
    // An opened chest is dimmed but keeps its colours, a ready one is fully opaque and glows, and
    // a locked one is grey without a glow, so the three looks cannot be confused.
    EXPECT_LT(opened1->opacity(), 255);
    EXPECT_FALSE(opened1->isGrey());
    EXPECT_NE(ready->getChildByName("preciousHighlight"), nullptr) << "a chest that can open glows";
    EXPECT_EQ(ready->opacity(), 255);
    EXPECT_TRUE(locked->isGrey());
    EXPECT_EQ(locked->getChildByName("preciousHighlight"), nullptr);
    EXPECT_EQ(text(*dialog, "rewardLabel3"), "100");

    // Tapping a locked chest shows what it holds under the preview title and sends nothing to the
    // server.
    ASSERT_TRUE(tap(*dialog, "rewardButton3"));
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(opened.back(),
              "CommonGetRewardDialog " +
                  json::array({getlocal("dailytask_chestPreview"), "1_1_1012|3_20000", 1}).dump());

    ASSERT_TRUE(tap(*dialog, "rewardButton2"));
    EXPECT_EQ(lastRequest()["cmd"], "task.getdailyscoregift");
    // The request names the chest by its number, 2, and not by the points it stands at.
    EXPECT_EQ(params()["scoreid"], 2);
    answer({{"dailytask", {{"info", json::object()}, {"score", {{"s", 65}, {"1", 2}, {"2", 2}, {"3", 0}}}}}});
    runFrames(1);
    // The same sprite is read before and after the reply, so the chest is restyled in place: the
    // glow must be taken off and not merely left undrawn on a new sprite.
    EXPECT_EQ(ready->getChildByName("preciousHighlight"), nullptr) << "the opened chest dims";
    EXPECT_LT(ready->opacity(), 255);
    EXPECT_EQ(opened.back(),
              "CommonGetRewardDialog " +
                  json::array({getlocal("storage_getreward_title"), "9_20|1_5_1006", 1}).dump());
}

TEST_F(TasksDialogTest, TheTaskTabListsTheChainsWithTheirTargets) {
    ModelCenter::instance().fill(
        {{"task",
          {{"info", {{"t0402", {{"f", 0}, {"num", 12400}}}, {"t0401", {{"f", 1}, {"num", 10000}}}}}}}});
    // Opening directly on the task tab leaves the daily page unmade, which the end of this test
    // depends on.
    auto dialog = open(TasksDialog::kTaskTab);
    auto* tasks = tab<TasksUi>(*dialog, TasksDialog::kTaskTabButton);
    ASSERT_NE(tasks, nullptr);
    const auto listed = cells(tasks->listView());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->key(), "t0401");
    // The target 15000 appears both in the progress and in the description, while num gives the
    // 12400 reached so far.
    EXPECT_EQ(text(*listed[1], "taskNumLabel"), getlocal("dailytask_progress") + "12400/15000");
    EXPECT_EQ(text(*listed[1], "taskInfoLabel"), getlocal("task_desc_4", {"15000"}));
    // Both tabs use the same cell class, so a task without daily points has to hide the score
    // label.
    EXPECT_FALSE(shown(*listed[0], "scoreLabel"));
    EXPECT_TRUE(shown(*dialog, "processPanel")) << "the score bar stays under both tabs";

    ASSERT_TRUE(tap(*listed[0], "getRewardButton"));
    EXPECT_EQ(lastRequest()["cmd"], "task.gettask");
    EXPECT_EQ(params()["taskId"], "t0401");
    // The reply no longer contains t0401, so its row disappears. A claimed daily task differs: it
    // stays in the list with f at 2.
    answer({{"task", {{"info", {{"t0402", {{"f", 0}, {"num", 12400}}}}}}}});
    runFrames(2);
    EXPECT_EQ(cells(tasks->listView()).size(), 1u);
    // The remaining t0402 is at f 0, so nothing is left to claim and the badge goes off.
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_TASKS"));

    EXPECT_EQ(tab<DailyTasksUi>(*dialog, TasksDialog::kDailyTabButton), nullptr) << "made when first shown";
    ASSERT_TRUE(tap(*dialog, TasksDialog::kDailyTabButton));
    runFor(0.5);
    ASSERT_NE(tab<DailyTasksUi>(*dialog, TasksDialog::kDailyTabButton), nullptr);
    // The task page is hidden and not destroyed, so the pointer taken earlier can still be read.
    // The tab in view is the one whose button is disabled.
    EXPECT_FALSE(tasks->isVisible());
    EXPECT_FALSE(dialog->field<engine::Button>(TasksDialog::kDailyTabButton)->isEnabled());
    EXPECT_TRUE(dialog->field<engine::Button>(TasksDialog::kTaskTabButton)->isEnabled());
}

}  // namespace
}  // namespace main_ui_test
