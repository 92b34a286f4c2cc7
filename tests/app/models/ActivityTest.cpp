/*
 * Tests how Activity and its legacy counterpart LimActivity take server blocks through
 * ModelCenter::fill. Each block replaces the model's whole table, and its keys are compared with
 * those of the block before to decide whether the configurations must be asked for. The answer
 * arrives as a separate "activitycfg" part held by ActivityCfg, and the red-point badges need both
 * halves. The models are singletons shared by the tests, so state carries over inside a test until
 * clearForLogout.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/app/LayerWiring.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/LimActivity.h"
#include "app/models/ModelCenter.h"
#include "app/network/SocketHelper.h"
#include "engine/net/FakeSocketService.h"
#include "support/FreshProcess.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

TEST_F(ModelsTest, ActivityBlocksReplaceTheirTables) {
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
}

// The request hook fires when a block brings a key that the block just before it lacked. New
// values under a known key, dropped keys and malformed blocks must not ask, or ordinary state
// pushes would cause needless traffic.
TEST_F(ModelsTest, OnlyABlockWithAKeyNotSeenBeforeAsksForTheConfigurations) {
    int requests = 0;
    Activity::setConfigRequest([&] { ++requests; });
    struct Step {
        const char* what;
        json block;
        // A running total since the part's loop began, not the requests of this step alone.
        int requests;
    } steps[] = {
        {"an empty block", json::object(), 0},
        {"a first block", {{"acccharge", {{"seq", 1}}}}, 1},
        {"the same key with a new state", {{"acccharge", {{"seq", 1}, {"addgem", 50}}}}, 1},
        {"a key added", {{"acccharge", {{"seq", 1}}}, {"sevencharge", {{"seq", 2}}}}, 2},
        {"a key dropped", {{"sevencharge", {{"seq", 2}}}}, 2},
        {"not a record", json::array({1}), 2},
    };
    // The activity model and the legacy activity store ask alike.
    for (const char* part : {"activity", "limactivity"}) {
        requests = 0;
        // Forgets the keys held so that the first step with a key really meets an unknown one.
        ModelCenter::instance().clearForLogout();
        for (const auto& step : steps) {
            ModelCenter::instance().fill({{part, step.block}});
            EXPECT_EQ(requests, step.requests) << part << ": " << step.what;
        }
        // Key history reaches back one block only: acccharge was last present two fills before the
        // final steps, so it counts as unseen and the total goes from 2 to 3.
        ModelCenter::instance().fill({{part, {{"acccharge", {{"seq", 1}}}}}});
        EXPECT_EQ(requests, 3) << part << ": a key of two blocks ago is new again";
        ModelCenter::instance().clearForLogout();
        // The same block sent twice would ask nothing; the logout in between is what makes it 4.
        ModelCenter::instance().fill({{part, {{"acccharge", {{"seq", 1}}}}}});
        EXPECT_EQ(requests, 4) << part << ": after a logout every key is new";
    }
}

TEST_F(ModelsTest, TheKeyListsFollowSeqAsNumbersAndTheLimitedListsLeaveThePermanentKeysOut) {
    auto& activity = Activity::instance();
    // The seq values mix numbers and strings on purpose: compared as text, "10" would come before
    // "2". The tie at 5 gives a before b although b is written first. The limited list drops level
    // despite its place of 0, and drops permanent and other, whose place is absent or 2. The mshow
    // list further drops a, which has no mshow, and hidden, whose mshow is 0.
    ModelCenter::instance().fill({{"activity",
                                   {{"level", {{"place", 0}, {"seq", 1}}},
                                    {"permanent", {{"seq", 2}}},
                                    {"hidden", {{"place", 0}, {"mshow", 0}, {"seq", 10}}},
                                    {"shown", {{"place", "0"}, {"mshow", 2}, {"seq", 9}}},
                                    {"other", {{"place", 2}, {"mshow", 2}, {"seq", 3}}},
                                    {"b", {{"place", 0}, {"mshow", "1"}, {"seq", "5"}}},
                                    {"a", {{"place", 0}, {"seq", 5}}}}}});
    using Keys = std::vector<std::string>;
    EXPECT_EQ(activity.getActivityDateKeys(),
              (Keys{"level", "permanent", "other", "a", "b", "shown", "hidden"}));
    EXPECT_EQ(activity.getLimactivityDatakeys(), (Keys{"a", "b", "shown", "hidden"}));
    EXPECT_EQ(activity.getLimactivityMshowDataKeys(), (Keys{"b", "shown"}));

    ModelCenter::instance().fill(
        {{"limactivity", {{"accspend", {{"seq", 10}}}, {"acccharge", {{"seq", "9"}}}}}});
    EXPECT_EQ(LimActivity::instance().getActivityDateKeys(), (Keys{"acccharge", "accspend"}));
    EXPECT_EQ(LimActivity::instance().getAccspend()["seq"], 10);
    EXPECT_TRUE(LimActivity::instance().getLimTank().is_null());
}

TEST_F(ModelsTest, TheAppsRequestAsksForTheConfigurationsOnce) {
    connectActivityConfigRequest();
    ModelCenter::instance().fill({{"activity", {{"acccharge", {{"seq", 1}}}}}});
    // Read after a tick, so that a request the helper holds until then is counted as well.
    SocketHelper::instance().tick();
    const auto& sent = testing_support::fakes().socket->requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(json::parse(sent.back().text)["cmd"], "limactive.getactivecfg");
    EXPECT_FALSE(json::parse(sent.back().text).contains("params"));
}

TEST_F(ModelsTest, TheConfigurationPassLightsTheSevenDayBadgesWithTheStatesHeld) {
    auto& badges = RedPointCenter::instance();
    // The states come first and light nothing, because the rewards are in the configuration. The
    // second fill carries no activity part, so lit badges prove that the configuration pass goes
    // back to the states already held.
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
