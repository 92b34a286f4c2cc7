// The reward centre's model: its lists read by position, the two badges it alone moves, the whole
// replacement by each part and the logout.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ModelCenter.h"
#include "app/models/SystemReward.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

bool badge(const char* key) {
    return RedPointCenter::instance().get(key);
}

TEST_F(ModelsTest, TheMailBadgeLightsOnlyForMailSentAfterTheReadTime) {
    // Mail counts as new only when its first field is later than the read time: 600 against 600
    // stays dark, 601 lights up. A missing read time counts as 0, and lists that are missing or
    // malformed count as empty.
    struct Case {
        const char* name;
        json part;
        bool rewards, mail;
    } cases[] = {
        {"sent at the read time",
         {{"info", json::array({json::array({1})})}, {"minfo", {{600}}}, {"readtime", 600}},
         true,
         false},
        {"sent one second later", {{"minfo", {{600}, {601}}}, {"readtime", 600}}, false, true},
        {"no read time", {{"minfo", {{1}}}}, false, true},
        {"empty lists", {{"info", json::array()}, {"minfo", json::array()}, {"readtime", 0}}, false, false},
        {"missing lists", {{"readtime", 5}}, false, false},
        {"lists that are no lists", {{"info", "x"}, {"minfo", 7}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run one after another on the same model, so a dark case after a lit one also
        // proves that the badge goes out.
        ModelCenter::instance().fill({{"sysreward", c.part}});
        EXPECT_EQ(badge("REDPOINT_REWARD_STSTEM"), c.rewards);
        EXPECT_EQ(badge("REDPOINT_REWARD_MAILBOX"), c.mail);
        // The badge above follows the mail and not the reward list: in the first case rewards are
        // waiting and it stays dark.
        EXPECT_EQ(badge("REDPOINT_REWARD"), c.mail);
    }
}

TEST_F(ModelsTest, RecordsAreReadByPositionAndAShorterPartReplacesTheLists) {
    auto& model = SystemReward::instance();
    // Records and their fields are both counted from 1, so field 7 of record 2 is 72. The second
    // argument 0, or a negative one, asks for the whole record.
    model.update({{"info", {{100, 16, "4_10", 3, "", "", 71}, {200, 3, "1_2_1010", "", "", "", 72}}},
                  {"minfo", {{300, 1, "", "", 9001}}},
                  {"readtime", 250}});
    EXPECT_EQ(model.getAmount(), 2u);
    EXPECT_EQ(model.getRewardData(2, 0), model.getRewardData(2)) << "index 0 is the whole record";
    EXPECT_EQ(model.getRewardData(2, 7), 72);
    EXPECT_EQ(model.getRewardData(1, -1), model.getSystemRewardData()[0]);
    EXPECT_TRUE(model.getRewardData(2, 8).is_null()) << "past the record's end";
    // With two records held, 0, 3 and -1 name none; the answer is null with or without a field.
    for (long long key : {0LL, 3LL, -1LL}) {
        EXPECT_TRUE(model.getRewardData(key).is_null()) << key;
        EXPECT_TRUE(model.getRewardData(key, 7).is_null()) << key;
    }
    EXPECT_EQ(model.getMailboxRewardData(1, 5), 9001);
    EXPECT_TRUE(model.getMailboxRewardData(2).is_null());
    EXPECT_EQ(model.getMailboxAmount(), 1u);
    EXPECT_EQ(model.getMailboxLookTime(), 250);

    // This part has no mail and no read time, so both go back to empty instead of keeping the
    // earlier 300 and 250.
    model.update({{"info", {{400, 9, "4_1", "b1_3", "", "", 80}}}});
    EXPECT_EQ(model.getAmount(), 1u);
    EXPECT_EQ(model.getRewardData(1, 7), 80) << "the positions are the new list's";
    EXPECT_EQ(model.getMailboxAmount(), 0u);
    EXPECT_EQ(model.getMailboxLookTime(), 0);
}

TEST_F(ModelsTest, ClearingTheMailKeepsTheRewardBadgeWhileTheExchangeIsLit) {
    // Lit by hand as a second reason for the badge above to stay on.
    RedPointCenter::instance().set("REDPOINT_REWARD_EXCHANGE", true);
    ModelCenter::instance().fill({{"sysreward", {{"minfo", {{10}}}, {"readtime", 0}}}});
    // Mail sent at 10 was new against a read time of 0 and is not against 10, so its badge goes
    // out. Copying that state upwards would wrongly darken REDPOINT_REWARD as well.
    ModelCenter::instance().fill({{"sysreward", {{"minfo", {{10}}}, {"readtime", 10}}}});
    EXPECT_FALSE(badge("REDPOINT_REWARD_MAILBOX"));
    EXPECT_TRUE(badge("REDPOINT_REWARD"));
}

TEST_F(ModelsTest, TheLogoutEmptiesTheRewardsAndTheMailAndDarkensBothBadges) {
    ModelCenter::instance().fill(
        {{"sysreward", {{"info", {{1, 3, "4_1"}}}, {"minfo", {{500}}}, {"readtime", 100}}}});
    // Stops the test unless the badge is lit first, since the dark badges after the logout would
    // otherwise prove nothing.
    ASSERT_TRUE(badge("REDPOINT_REWARD_MAILBOX"));
    ModelCenter::instance().clearForLogout();
    const auto& model = SystemReward::instance();
    EXPECT_EQ(model.getAmount(), 0u);
    EXPECT_EQ(model.getMailboxAmount(), 0u);
    EXPECT_EQ(model.getMailboxLookTime(), 0);
    EXPECT_FALSE(badge("REDPOINT_REWARD_STSTEM"));
    EXPECT_FALSE(badge("REDPOINT_REWARD_MAILBOX"));
    EXPECT_FALSE(badge("REDPOINT_REWARD"));
}

}  // namespace
