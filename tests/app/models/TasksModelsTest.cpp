// The three task models: the daily list's order, the two badges and what sets them, equal values firing
// no event, the empty map before a fill, a key dropped by the next fill, the logout and the task tables'
// given rows.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/dailytaskCfg.h"
#include "app/config/gameConfig/dailytaskReward.h"
#include "app/config/gameConfig/mainTaskLevelCfg.h"
#include "app/config/gameConfig/maintaskCfg.h"
#include "app/config/gameConfig/taskCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/DailyTasks.h"
#include "app/models/Maintask.h"
#include "app/models/ModelCenter.h"
#include "app/models/Tasks.h"
#include "engine/core/JsonRead.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

bool badge(const char* key) {
    return RedPointCenter::instance().get(key);
}

void fill(const json& data) {
    ModelCenter::instance().fill(data);
}

// In the badge cases f = 1 marks a task that can be claimed and lights a badge, while 0 and 2
// leave it dark; num plays no part there and stays 0.
json entry(int f, int num = 0) {
    return {{"f", f}, {"num", num}};
}

}  // namespace

TEST_F(ModelsTest, TheDailyListFollowsTheSortIdsAndDropsWhatTheNextFillLacks) {
    EXPECT_TRUE(DailyTasks::instance().GetDailyTasks().is_object());
    EXPECT_TRUE(DailyTasks::instance().GetDailyTasks().empty())
        << "the month-card check indexes it before a fill";

    // nlohmann/json keeps object keys in text order, which would give t1, t19, t9. The expected
    // t1, t9, t19 therefore has to come from the rows' sortId.
    fill({{"dailytask", {{"info", {{"t19", entry(0)}, {"t1", entry(0)}, {"t9", entry(0)}}}}}});
    EXPECT_EQ(DailyTasks::instance().getDailyTasksKeys(), (std::vector<std::string>{"t1", "t9", "t19"}))
        << "by sortId (1, 8, 16), not as texts";

    // A new block is not merged into the old one: t19 must vanish. t1 and t9 have rows and lead by
    // sortId; t88 and t99 have none but must still be listed.
    fill({{"dailytask",
           {{"info", {{"t9", entry(0)}, {"t99", entry(0)}, {"t1", entry(0)}, {"t88", entry(0)}}}}}});
    EXPECT_EQ(DailyTasks::instance().getDailyTasksKeys(),
              (std::vector<std::string>{"t1", "t9", "t88", "t99"}))
        << "t19 is gone; keys without a row come last, in text order";
    EXPECT_TRUE(DailyTasks::instance().getScoreData().empty()) << "a block without a score empties it";
}

TEST_F(ModelsTest, TheTaskBadgesLightFromTheirOwnModelsOnly) {
    struct Case {
        const char* name;
        json data;
        bool daily, all, tasks;
    } cases[] = {
        {"the score alone never counts",
         {{"dailytask", {{"info", {{"t1", entry(0)}}}, {"score", {{"s", 1}, {"1", 0}}}}}},
         false,
         false,
         false},
        {"a claimable daily task",
         {{"dailytask", {{"info", {{"t1", entry(1)}}}, {"score", {{"s", 35}}}}}},
         true,
         true,
         false},
        {"the next fill without one",
         {{"dailytask", {{"info", {{"t1", entry(2)}}}, {"score", {{"s", 35}, {"1", 2}}}}}},
         false,
         false,
         false},
        {"a chest ready",
         {{"dailytask", {{"info", json::object()}, {"score", {{"s", 35}, {"1", 1}}}}}},
         true,
         true,
         false},
        {"a task of the chains",
         {{"dailytask", {{"info", json::object()}}}, {"task", {{"info", {{"t0401", entry(1)}}}}}},
         false,
         false,
         true},
        {"the chains claimed", {{"task", {{"info", {{"t0402", entry(0)}}}}}}, false, false, false},
    };
    // The cases share one state and nothing is cleared between them, so their order counts. The
    // third fill must put out what the second lit, and the fifth, which sends no score, must drop
    // the chest the fourth made ready, or the daily badge would stay lit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.data);
        EXPECT_EQ(badge("REDPOINT_DAILYTASKS"), c.daily);
        EXPECT_EQ(badge("REDPOINT_TASKALL"), c.all) << "the task button follows the daily tasks alone";
        EXPECT_EQ(badge("REDPOINT_TASKS"), c.tasks);
    }
}

TEST_F(ModelsTest, ABadgeSetToTheValueItHasFiresNoEvent) {
    int events = 0;
    // Counts changes from a dark badge: the first fill lights it (1), the second brings another
    // task but leaves it lit (still 1), the third with f = 2 puts it out (2).
    const auto id =
        RedPointCenter::instance().addEventListener("REDPOINT_DAILYTASKS", [&events](bool) { ++events; });
    fill({{"dailytask", {{"info", {{"t1", entry(1)}}}}}});
    fill({{"dailytask", {{"info", {{"t1", entry(1)}, {"t2", entry(0)}}}}}});
    EXPECT_EQ(events, 1);
    fill({{"dailytask", {{"info", {{"t1", entry(2)}}}}}});
    EXPECT_EQ(events, 2);
    // The listener refers to the local events; left registered in the shared centre, it would
    // write to a dead variable at the next change.
    RedPointCenter::instance().removeEventListener(id);
}

TEST_F(ModelsTest, TheMainTaskBlockIsKeptWholeAndTheLogoutEmptiesAllThree) {
    fill({{"dailytask", {{"info", {{"t1", entry(1)}}}, {"score", {{"s", 40}}}}},
          {"task", {{"info", {{"t0401", entry(1)}}}}},
          {"maintask", {{"id", "4"}, {"num", 1}, {"f", 1}}}});
    // Compared as one object, so the id has to stay the text "4" and no field may be added or
    // lost. The key list then has one entry per field.
    EXPECT_EQ(Maintask::instance().getMaintaskDate(), (json{{"id", "4"}, {"num", 1}, {"f", 1}}));
    EXPECT_EQ(Maintask::instance().getMaintaskDataKeys().size(), 3u);

    // One call on the centre must reach all three models. Each was filled above, so finding them
    // empty shows the logout's work.
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(DailyTasks::instance().GetDailyTasks().empty());
    EXPECT_TRUE(DailyTasks::instance().getScoreData().empty());
    EXPECT_TRUE(Tasks::instance().GetTasks().empty());
    EXPECT_TRUE(Maintask::instance().getMaintaskDate().empty());
    EXPECT_TRUE(Maintask::instance().getMaintaskDataKeys().empty());
}

TEST_F(ModelsTest, TheTaskTablesHoldTheirGivenRows) {
    int points = 0;
    // Keys beginning with '_' are not task rows and are skipped; a row without a point adds 0.
    // front() needs a non-empty key.
    for (const auto& [key, row] : dailytaskCfg::table().data().items())
        if (key.front() != '_') points += static_cast<int>(engine::numberOr(engine::member(row, "point"), 0));
    EXPECT_EQ(points, 105);
    EXPECT_EQ(dailytaskCfg::get("t12"), (json{{"num", 2},
                                              {"r", "1_50_1010"},
                                              {"sortId", 11},
                                              {"minlv", 1},
                                              {"maxlv", 200},
                                              {"showlv", 18},
                                              {"dtype", 12},
                                              {"point", 10},
                                              {"icon", "dailytaskicon_12.png"}}));
    EXPECT_EQ(dailytaskReward::row(3), (json{{"point", 100}, {"reward", "1_1_1012|3_20000"}}));
    EXPECT_EQ(taskCfg::get("t0421"),
              (json{{"v", 1}, {"r", "4_1000"}, {"tty", 4}, {"aty", 1}, {"need", 500000}, {"unlock", {""}}}));
    // The braces build a one-element array: unlock is a list even when it names a single task.
    EXPECT_EQ(engine::member(taskCfg::get("t0410"), "unlock"), (json{"t0411"}));
    EXPECT_EQ(maintaskCfg::get("18"),
              (json{{"v", 6}, {"r", "2_1_3"}, {"tty", 58}, {"aty", 2}, {"nextId", "19"}}));
    EXPECT_EQ(maintaskCfg::get("100"),
              (json{{"v", 1}, {"r", "1_1_1006"}, {"tty", 57}, {"aty", 1}, {"need", 30}, {"nextId", "0"}}));
    // Levels 9 and 10 sit on either side of a step, from task 3 to task 22; v holds the task's id
    // as text.
    for (const auto& [level, task] : std::vector<std::pair<long long, const char*>>{
             {1, "1"}, {9, "3"}, {10, "22"}, {25, "89"}, {30, "97"}})
        EXPECT_EQ(engine::member(mainTaskLevelCfg::row(level), "v"), task) << level;
    struct Target {
        const char* id;
        long long target;
    } targets[] = {{"4", 100106}, {"20", 10}, {"42", 15}, {"96", 30}, {"18", 6}};
    // The target is worked out from the row. For task 18 the row checked above has v 6 and no
    // need, and the target is 6.
    for (const auto& t : targets)
        EXPECT_EQ(taskCfg::target(maintaskCfg::get(t.id)), t.target) << t.id;
}
