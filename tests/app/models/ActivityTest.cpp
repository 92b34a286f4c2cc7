#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/app/LayerWiring.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/ModelCenter.h"
#include "app/network/SocketHelper.h"
#include "engine/net/FakeSocketService.h"
#include "support/FreshProcess.h"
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

TEST_F(ModelsTest, OnlyABlockWithAKeyNotSeenBeforeAsksForTheConfigurations) {
    int requests = 0;
    Activity::setConfigRequest([&] { ++requests; });
    struct Step {
        json block;
        int requests;
    } steps[] = {
        {json::object(), 0},
        {{{"acccharge", {{"seq", 1}}}}, 1},
        {{{"acccharge", {{"seq", 1}, {"addgem", 50}}}}, 1},
        {{{"acccharge", {{"seq", 1}}}, {"sevencharge", {{"seq", 2}}}}, 2},
        {{{"sevencharge", {{"seq", 2}}}}, 2},
    };
    for (const auto& step : steps) {
        ModelCenter::instance().fill({{"activity", step.block}});
        EXPECT_EQ(requests, step.requests) << step.block.dump();
    }
    ModelCenter::instance().clearForLogout();
    ModelCenter::instance().fill({{"activity", {{"sevencharge", {{"seq", 2}}}}}});
    EXPECT_EQ(requests, 3) << "after a logout every key is new";
}

TEST_F(ModelsTest, TheAppsRequestAsksForTheConfigurationsOnce) {
    connectActivityConfigRequest();
    ModelCenter::instance().fill({{"activity", {{"acccharge", {{"seq", 1}}}}}});
    SocketHelper::instance().tick();
    const auto& sent = testing_support::fakes().socket->requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(json::parse(sent.back().text)["cmd"], "limactive.getactivecfg");
    EXPECT_FALSE(json::parse(sent.back().text).contains("params"));
}

TEST_F(ModelsTest, TheHubEntryStaysOutOfTheKeyListsUntilTheNextBlock) {
    auto& activity = Activity::instance();
    ModelCenter::instance().fill({{"activity", {{"b", {{"seq", 2}}}, {"a", {{"seq", 1}}}}}});
    activity.addHubEntry("monthSign", {{"seq", 0}});
    EXPECT_EQ(activity.getActivityDateKeys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(activity.getActivityDataByKey("monthSign")["seq"], 0);
    ModelCenter::instance().fill({{"activity", {{"a", {{"seq", 1}}}}}});
    EXPECT_TRUE(activity.getActivityDataByKey("monthSign").is_null());
}

TEST_F(ModelsTest, TheConfigurationPassLightsTheSevenDayBadgesWithTheStatesHeld) {
    auto& badges = RedPointCenter::instance();
    ModelCenter::instance().fill({{"activity",
                                   {{"sevencharge", {{"isget", {{"2", 1}}}}},
                                    {"newsevencharge", {{"total", 1}, {"isget", {{"1", 1}}}}}}}});
    EXPECT_FALSE(badges.get("REDPOINT_ACTIVE_SEVENCHARGE")) << "no configuration yet";
    ModelCenter::instance().fill({{"activitycfg",
                                   {{"sevencharge", {{"gemRewards", {{"1", "4_1"}, {"2", "4_2"}}}}},
                                    {"newsevencharge", {{"gemRewards", {{"1", "4_1"}}}}}}}});
    EXPECT_TRUE(badges.get("REDPOINT_ACTIVE_SEVENCHARGE"));
    EXPECT_TRUE(badges.get("REDPOINT_ACTIVE_NEWSEVENCHARGE"));
}
