#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/ModelCenter.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

TEST_F(ModelsTest, ActivityBlocksReplaceTheirTablesAndOnlyTheStatesGoAtLogout) {
    ModelCenter::instance().fill({{"activity", {{"luckyturn", {{"freeNum", 2}}}, {"openbox", {{"et", 50}}}}},
                                  {"activitycfg", {{"luckyturn", {{"cost", 20}}}}}});
    auto& activity = Activity::instance();
    EXPECT_EQ(activity.getLucktoTurn()["freeNum"], 2);
    EXPECT_EQ(activity.getOpenBox()["et"], 50);
    EXPECT_TRUE(activity.getSecretlab().is_null());
    EXPECT_EQ(ActivityCfg::instance().getCfgByKey("luckyturn")["cost"], 20);

    ModelCenter::instance().fill({{"activity", {{"secretlab", {{"dayNum", 1}}}}}});
    EXPECT_TRUE(activity.getLucktoTurn().is_null()) << "a block replaces the whole table";
    EXPECT_EQ(activity.getActivityDataByKey("secretlab")["dayNum"], 1);

    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(activity.getActivityDate(), json::object());
    EXPECT_EQ(ActivityCfg::instance().getCfgByKey("luckyturn")["cost"], 20);
}
