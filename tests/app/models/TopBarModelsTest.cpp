// The records behind the harbour bar's badges and entries: the VIP gift badge of the shop, the daily tasks'
// badge, the reward centre's two badges, the supply badge, the limited-time key lists and the next-day gift.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Activity.h"
#include "app/models/CommandCenter.h"
#include "app/models/DailyTasks.h"
#include "app/models/GameEvent.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/models/Shop.h"
#include "app/models/SystemReward.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

bool badge(const char* key) {
    return RedPointCenter::instance().get(key);
}

std::string giftOf(long long level) {
    return engine::valueText(engine::member(vipCfg::row(level), "giftId"));
}

}  // namespace

TEST_F(ModelsTest, TheVipBadgeLightsWhileAGiftUpToThePlayersLevelIsUnbought) {
    // The cases use the gifts of levels 0 to 2, and the last one also needs an unbought gift above
    // them, so the table must reach level 3 or the test stops here.
    ASSERT_GE(vipCfg::highestLevel(), 3);
    // Gives a two-element array that starts with a text. nlohmann/json turns a braced list of such
    // pairs into an object, so allToTwo is one object keyed by gift, not an array of three.
    auto item = [](long long level, int num) { return json{"item" + giftOf(level), {{"num", num}}}; };
    const json allToTwo = {item(0, 1), item(1, 1), item(2, 2)};
    struct Case {
        const char* name;
        json vip;
        json bought;
        bool lit;
    } cases[] = {
        {"every gift up to VIP 2 bought", 2, allToTwo, false},
        {"VIP 0 without its gift", 0, json::object(), true},
        {"the gift of VIP 1 missing", 2, {item(0, 1), item(2, 1)}, true},
        {"the gift of VIP 1 with a count of 0", 2, {item(0, 1), item(1, 0), item(2, 1)}, true},
        {"a gift above the player's level does not count", 1, {item(0, 1), item(1, 1)}, false},
        {"a level above the table counts as its highest", 999, allToTwo, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The level is set before the shop block, so both inputs are in place when the badge is
        // read. Level 999 is taken as the table's highest: allToTwo stops at level 2, a higher
        // gift is missing, and the badge lights. At level 1 the unbought gift of level 2 is out of
        // reach and the badge stays dark.
        Player::instance().update({{"vip", c.vip}});
        ModelCenter::instance().fill({{"shop", {{"info", c.bought}}}});
        EXPECT_EQ(badge("REDPOINT_VIP"), c.lit);
        EXPECT_EQ(badge("REDPOINT_ACTIVE_VIPPRIVAGE"), c.lit);
    }
}

TEST_F(ModelsTest, TheDailyTaskBadgeLightsWhileATaskOrAChestCanBeClaimed) {
    // In score a chest lights the badge at 1, not at 0 or 2. The key s is no chest: it stands at 1
    // in the first and fourth rows and the badge must stay dark.
    struct Case {
        json part;
        bool lit;
    } cases[] = {
        {{{"info", {{"1", {{"f", 0}}}}}, {"score", {{"s", 1}, {"30", 0}}}}, false},
        {{{"info", {{"1", {{"f", 1}}}}}}, true},
        {{{"info", json::object()}, {"score", {{"s", 45}, {"30", 1}}}}, true},
        {{{"score", {{"s", 1}, {"60", 2}}}}, false},
        {json::object(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part.dump());
        ModelCenter::instance().fill({{"dailytask", c.part}});
        EXPECT_EQ(badge("REDPOINT_DAILYTASKS"), c.lit);
        EXPECT_EQ(badge("REDPOINT_TASKALL"), c.lit) << "the task button's badge is its only child's";
    }
}

TEST_F(ModelsTest, TheRewardCentreLightsItsSystemAndMailBadgesFromItsLists) {
    // Each mail begins with its time and counts as new when that is above readtime: 500 against
    // 600 stays dark, 601 in the next fill lights the badge.
    ModelCenter::instance().fill({{"sysreward",
                                   {{"info", json::array({json::array({1, 3, "4_1"})})},
                                    {"minfo", json::array({json::array({500, "a"})})},
                                    {"readtime", 600}}}});
    EXPECT_TRUE(badge("REDPOINT_REWARD_STSTEM"));
    EXPECT_FALSE(badge("REDPOINT_REWARD_MAILBOX")) << "every mail older than the read time";
    ModelCenter::instance().fill({{"sysreward",
                                   {{"info", json::array()},
                                    {"minfo", json::array({json::array({500}), json::array({601})})},
                                    {"readtime", 600}}}});
    EXPECT_FALSE(badge("REDPOINT_REWARD_STSTEM"));
    EXPECT_TRUE(badge("REDPOINT_REWARD_MAILBOX"));
    EXPECT_TRUE(badge("REDPOINT_REWARD"));
    // Neither entry yields a time: one starts with a text, the other is a bare number and no
    // array. Both have to be passed over without lighting the badge.
    ModelCenter::instance().fill({{"sysreward", {{"minfo", json::array({json::array({"x"}), 7})}}}});
    EXPECT_FALSE(badge("REDPOINT_REWARD_MAILBOX")) << "a mail without a time is no new mail";
}

TEST_F(ModelsTest, TheSupplyBadgeFollowsTheLevelTheStoreAndTheTimeSinceTheLastSupply) {
    // From level 9 on, the badge lights when sn is above 0 or when more than 7200 s have passed
    // since sdt. With sdt = now the light can come from sn alone.
    struct Case {
        const char* name;
        int level;
        json info;
        bool lit;
    } cases[] = {
        {"stored but below level 9", 8, {{"sn", 3}, {"sdt", now}}, false},
        {"stored", 9, {{"sn", 1}, {"sdt", now}}, true},
        {"none stored, 7200 s not passed", 9, {{"sn", 0}, {"sdt", now - 7000}}, false},
        {"none stored, more than 7200 s passed", 9, {{"sn", 0}, {"sdt", now - 7201}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player::instance().update({{"level", c.level}});
        ModelCenter::instance().fill({{"commandcenter", {{"info", c.info}}}});
        EXPECT_EQ(badge("REDPOINT_COMMANDCENTER"), c.lit);
    }
    // The last case but one lights by itself once the time has come, without a new record.
    Player::instance().update({{"level", 9}});
    // 7000 s have passed, so 200 are left. Moving the scheduler by 150 makes it 7150, still dark;
    // 60 more makes 7210, past 7200, and the badge lights.
    ModelCenter::instance().fill({{"commandcenter", {{"info", {{"sn", 0}, {"sdt", now - 7000}}}}}});
    engine::Director::instance().scheduler().update(150);
    EXPECT_FALSE(badge("REDPOINT_COMMANDCENTER_NORMAL"));
    engine::Director::instance().scheduler().update(60);
    EXPECT_TRUE(badge("REDPOINT_COMMANDCENTER_NORMAL"));
}

TEST_F(ModelsTest, TheLimitedTimeKeyListsRunBySeqWithoutThePermanentPages) {
    const auto state = [](int seq, int mshow, int place = 0, int fresh = 0) {
        return json{{"seq", seq}, {"mshow", mshow}, {"place", place}, {"new", fresh}};
    };
    // By seq the order is luckyturn 1, openbox 2, acccharge 3; text order would put acccharge
    // first. openbox has mshow 0 and drops out of the second list alone. level (seq 0, mshow 5)
    // and monthsign (place 1) are in neither.
    ModelCenter::instance().fill({{"activity",
                                   {{"acccharge", state(3, 2)},
                                    {"luckyturn", state(1, 1, 0, 1)},
                                    {"openbox", state(2, 0)},
                                    {"level", state(0, 5)},
                                    {"monthsign", state(4, 1, 1)}}}});
    const auto& activity = Activity::instance();
    EXPECT_EQ(activity.getLimactivityDatakeys(),
              (std::vector<std::string>{"luckyturn", "openbox", "acccharge"}));
    EXPECT_EQ(activity.getLimactivityMshowDataKeys(), (std::vector<std::string>{"luckyturn", "acccharge"}));
    EXPECT_FALSE(activity.hasNewLimitedActivity()) << "the lucky turn's new flag is not counted";
    // The flag that was passed over for luckyturn does count for openbox.
    ModelCenter::instance().fill({{"activity", {{"openbox", state(2, 0, 0, 1)}}}});
    EXPECT_TRUE(activity.hasNewLimitedActivity());
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(activity.getLimactivityDatakeys().empty());
}

TEST_F(ModelsTest, TheNextDayGiftIsTheEventBlocksTomorrowUntilTheNextBlock) {
    EXPECT_TRUE(GameEvent::instance().getTomorrowData().is_null());
    ModelCenter::instance().fill(
        {{"gameevent", {{"info", {{"tomorrow", {{"flag", 0}, {"st", 10}, {"et", 20}}}}}}}});
    EXPECT_EQ(GameEvent::instance().getTomorrowData()["et"], 20);
    // A text where an object belongs reads as null, just like a missing record.
    ModelCenter::instance().fill({{"gameevent", {{"info", {{"tomorrow", "broken"}}}}}});
    EXPECT_TRUE(GameEvent::instance().getTomorrowData().is_null());
    // Sets a record first, so that the next block, which names oil and no tomorrow, has something
    // to drop.
    ModelCenter::instance().fill({{"gameevent", {{"info", {{"tomorrow", {{"et", 30}}}}}}}});
    ModelCenter::instance().fill({{"gameevent", {{"info", {{"oil", json::object()}}}}}});
    EXPECT_TRUE(GameEvent::instance().getTomorrowData().is_null()) << "each block replaces the records whole";
    // Filled once more because the record is already null here; otherwise the logout check would
    // pass with nothing cleared.
    ModelCenter::instance().fill({{"gameevent", {{"info", {{"tomorrow", {{"et", 30}}}}}}}});
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(GameEvent::instance().getTomorrowData().is_null());
}
