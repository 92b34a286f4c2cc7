// The activity badges: one pass over the activity states and their configurations after every block of
// either, the month sign-in badge of the event block and the legacy activity store's badges.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "app/config/gameConfig/activeTankCollectCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/EventNewComment.h"
#include "app/models/GameEvent.h"
#include "app/models/LimActivity.h"
#include "app/models/ModelCenter.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

// Gives every test the same player, so the cases only state what differs. The badges and models
// are singletons shared by all steps of a test, which is why the tests set or clear them
// explicitly between cases.
class ActivityBadgesTest : public ModelsTest {
  protected:
    void SetUp() override {
        ModelsTest::SetUp();
        // The cases below lean on these numbers. Level 30 makes lv30 the highest level reward in
        // reach, VIP 5 falls between the festival's VIP rows 3 and 9, and the seven-day cases are
        // judged by the last cleared stage given here.
        ModelCenter::instance().fill(
            {{"user", {{"level", 30}, {"vip", 5}}}, {"challenge", {{"jmaxid", "130213"}, {"smaxid", ""}}}});
    }
    static bool badge(const std::string& key) { return RedPointCenter::instance().get(key); }
};

// The value a badge is given before the pass and the value expected after it. The two usually
// differ, so a rule that never ran is noticed. They are equal where a rule must leave the badge
// alone, as with the threshold badge when there is no state.
struct Badge {
    const char* key;
    bool before;
    bool after;
};

// One reply and the badges it should produce. The extra member holds further top-level blocks that
// must arrive in the same reply, such as the storage holding the parade's item, and is an empty
// object when a case needs none.
struct Case {
    const char* what;
    json activity;
    json cfg;
    std::vector<Badge> badges;
    json extra = json::object();
};

}  // namespace

// Feeds each case through the same model fill as a server reply and compares the badges it names.
// Numbers and claim marks appear both as numbers and as text, because the rules have to accept
// both forms.
TEST_F(ActivityBadgesTest, EachRuleLightsItsBadgeFromTheStateAndConfigurationHeld) {
    // With a total of 500 and row 1 claimed, only row 2 can light the badge, and 500 equals its
    // threshold, so the comparison has to include equality.
    const json accRows = {{"1", {{"gem", 100}}}, {"2", {{"gem", 500}}}};
    // One reward at 10 points, well covered by the 100 points in both cases, so the end time alone
    // decides. An end of 1'000'000 already counts as over, while 1'000'001 is still running.
    const json officer = {{"rewards", {{"1", {{"points", 10}, {"limit", -1}}}}}};
    // One row per festival day. Mark 4 is past the three rows and goes dark. On day 2 the free
    // reward is taken and VIP 9 is above the player's 5, so nothing is left. On day 1 VIP 3 is
    // within reach and keeps the badge lit.
    const json festival = {
        {"rewards", {{"1", {{"viplevel", 3}}}, {"2", {{"viplevel", 9}}}, {"3", {{"viplevel", 1}}}}}};
    // Entry 1 is measured by jnum and the others by hadcity. With no fights won and five cities
    // taken, entry 1 must stay unreached although 5 would meet its number, and entry 2 is already
    // claimed, so the badge goes dark.
    const json city = {{"rewards", {{"1", {{"num", 5}}}, {"2", {{"num", 3}}}}}};
    // Here num limits how often a row can be claimed. With 100 paid, row 1 is claimed once of two
    // and stays lit while row 2 needs 200. With 300 paid and two claims, row 1 is used up and row
    // 2 lights.
    const json plate = {{"1", {{"gem", 100}, {"num", 2}}}, {"2", {{"gem", 200}, {"num", 1}}}};
    // Claims every level reward below 30, which leaves lv30 as the one a level 30 player can still
    // take.
    const json claimedToLevel30 = {{"lv10", true}, {"lv12", true}, {"lv15", true}, {"lv18", true},
                                   {"lv20", true}, {"lv23", true}, {"lv26", true}};
    // A separate copy, so that the case with lv30 still open keeps its own marks.
    json allClaimed = claimedToLevel30;
    allClaimed["lv30"] = true;
    const std::vector<Case> cases = {
        {"a total equal to its threshold",
         {{"acccharge", {{"addgem", 500}, {"hadget", {{"1", 1}}}}}},
         {{"acccharge", accRows}},
         {{"REDPOINT_ACTIVE_ACCCHARGE", false, true}}},
        {"a total as text, every row claimed (one mark as text)",
         {{"acccharge", {{"addgem", "500"}, {"hadget", {{"1", 1}, {"2", "1"}}}}}},
         {{"acccharge", accRows}},
         {{"REDPOINT_ACTIVE_ACCCHARGE", true, false}}},
        {"no state: the threshold badge keeps its value, the level badge goes dark",
         json::object(),
         {{"acccharge", accRows}},
         {{"REDPOINT_ACTIVE_ACCCHARGE", true, true}, {"REDPOINT_ACTIVE_LEVELUP", true, false}}},
        {"a level reward at the player's level",
         {{"level", claimedToLevel30}},
         json::object(),
         {{"REDPOINT_ACTIVE_LEVELUP", false, true}}},
        {"every level reward up to the player's level claimed",
         {{"level", allClaimed}},
         json::object(),
         {{"REDPOINT_ACTIVE_LEVELUP", true, false}}},
        {"the officer points after the end",
         {{"buyofficer", {{"et", 1'000'000}, {"point", 100}}}},
         {{"buyofficer", officer}},
         {{"REDPOINT_ACTIVE_BUYOFFICER", true, false}}},
        {"the officer points before the end",
         {{"buyofficer", {{"et", 1'000'001}, {"point", 100}}}},
         {{"buyofficer", officer}},
         {{"REDPOINT_ACTIVE_BUYOFFICER", false, true}}},
        {"the free ship draw from its second on",
         {{"limtank", {{"gettime", 1'000'000}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_LIMTANK", false, true}}},
        {"the free ship draw a second early",
         {{"limtank", {{"gettime", 1'000'001}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_LIMTANK", true, false}}},
        {"the festival past its last day",
         {{"festival", {{"mark", 4}}}},
         {{"festival", festival}},
         {{"REDPOINT_ACTIVE_FESTIVAL", true, false}}},
        {"the festival's day as text, not yet taken",
         {{"festival", {{"mark", "3"}}}},
         {{"festival", festival}},
         {{"REDPOINT_ACTIVE_FESTIVAL", false, true}}},
        {"the festival's free reward taken, its VIP reward above the player's VIP level",
         {{"festival", {{"mark", 2}, {"hadget", {{"2", {{"1", 1}}}}}}}},
         {{"festival", festival}},
         {{"REDPOINT_ACTIVE_FESTIVAL", true, false}}},
        {"the festival's VIP reward within the player's VIP level",
         {{"festival", {{"mark", 1}, {"hadget", {{"1", {{"1", 1}}}}}}}},
         {{"festival", festival}},
         {{"REDPOINT_ACTIVE_FESTIVAL", false, true}}},
        {"attack city: entry 1 by the fights won",
         {{"attackcity", {{"jnum", 5}, {"hadcity", 0}}}},
         {{"attackcity", city}},
         {{"REDPOINT_ACTIVE_ATTACKCITY", false, true}}},
        {"attack city: the rest by the cities taken",
         {{"attackcity", {{"jnum", 0}, {"hadcity", 5}, {"hadget", {{"2", 1}}}}}},
         {{"attackcity", city}},
         {{"REDPOINT_ACTIVE_ATTACKCITY", true, false}}},
        {"lucky plate: a row paid exactly, a row not paid",
         {{"luckplate", {{"addgem", 100}, {"hadget", {{"1", 1}}}}}},
         {{"luckplate", plate}},
         {{"REDPOINT_ACTIVE_LUCKPLATE1", false, true}, {"REDPOINT_ACTIVE_LUCKPLATE2", true, false}}},
        {"lucky plate: a row claimed as often as it pays",
         {{"luckplate", {{"addgem", 300}, {"hadget", {{"1", 2}}}}}},
         {{"luckplate", plate}},
         {{"REDPOINT_ACTIVE_LUCKPLATE1", true, false}, {"REDPOINT_ACTIVE_LUCKPLATE2", false, true}}},
        {"the share rewards without a status",
         {{"facebookshare", {{"rewards", {{"a", "4_10"}, {"b", "4_20"}}}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_FACEBOOKSHARE", true, false}}},
        {"a share reward ready",
         {{"facebookshare", {{"rewards", {{"a", "4_10"}, {"b", "4_20"}}}, {"hadget", {{"b", 2}}}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_FACEBOOKSHARE", false, true}}},
        {"the seven-day step of the stage cleared last",
         {{"sevenday", {{"r", {{"s1", 1}, {"s2", 1}, {"s3", 1}}}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_SEVENDAY", false, true}}},
        {"the seven-day steps up to the stage cleared last, claimed",
         {{"sevenday", {{"r", {{"s1", 1}, {"s2", 1}, {"s3", 1}, {"s4", 1}}}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_SEVENDAY", true, false}}},
        {"the packs below the level bought, the pack at the level not",
         {{"limlevel", {{"buy", {{"1", "1"}, {"2", "1"}, {"3", "1"}, {"4", "1"}, {"5", 0}}}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_LIMLEVEL", false, true}}},
        {"the packs up to the level bought, those above out of reach",
         {{"limlevel", {{"buy", {{"1", 1}, {"2", "1"}, {"3", "1"}, {"4", "1"}, {"5", "1"}}}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_LIMLEVEL", true, false}}},
        {"the growth plan bought, a step within the level open",
         {{"grow", {{"buy", 1}, {"r", {{"g1", 1}}}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_GROWTHPLAN", false, true}}},
        {"the growth plan not bought",
         {{"grow", {{"buy", 0}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_GROWTHPLAN", true, false}}},
        {"a ship-collection step reached, with the client's own table",
         {{"tankcollect", {{"collect", {{"2", 5}}}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_TANKCOLLECT", false, true}}},
        {"no ships of any quality counted",
         {{"tankcollect", json::object()}},
         json::object(),
         {{"REDPOINT_ACTIVE_TANKCOLLECT", true, false}}},
        {"the parade without its item",
         {{"parade", json::object()}},
         json::object(),
         {{"REDPOINT_ACTIVE_PARADE", true, false}}},
        {"the parade with its item",
         {{"parade", json::object()}},
         json::object(),
         {{"REDPOINT_ACTIVE_PARADE", false, true}},
         {{"storage", {{"info", {{"1411", 1}}}}}}},
        {"the opening days unclaimed (as text), no first recharge",
         {{"openservice", {{"f", "0"}}}},
         json::object(),
         {{"REDPOINT_ACTIVE_OPENSERVER", false, true}, {"REDPOINT_ACTIVE_FIRSTCHARGE", true, false}}},
        {"a due special seven-day reward leaves the later rules running",
         {{"newsevencharge", {{"total", 3}}}, {"festival", {{"mark", 1}}}, {"luckyturn", {{"freeNum", 1}}}},
         {{"newsevencharge", {{"gemRewards", {{"1", "4_1"}}}}}, {"festival", festival}},
         {{"REDPOINT_ACTIVE_NEWSEVENCHARGE", false, true},
          {"REDPOINT_ACTIVE_FESTIVAL", false, true},
          {"REDPOINT_ACTIVE_LUCKYTURN", false, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass reads what the other model holds: the last case's states go first.
        ModelCenter::instance().fill({{"activity", json::object()}, {"storage", {{"info", json::object()}}}});
        // The starting values go in after the clearing fill, because that fill runs a pass of its
        // own. Set earlier, they could be overwritten, as the level badge is when there is no
        // state.
        for (const auto& b : c.badges)
            RedPointCenter::instance().set(b.key, b.before);
        json reply = c.extra;
        // The clearing fill above leaves the configuration out, so every case sends a block of its
        // own, even an empty one.
        reply["activitycfg"] = c.cfg;
        reply["activity"] = c.activity;
        // States, configuration and extra blocks travel in one reply, so the badges must be right
        // once all of them are in, whichever block is taken first.
        ModelCenter::instance().fill(reply);
        for (const auto& b : c.badges)
            EXPECT_EQ(badge(b.key), b.after) << b.key;
    }
}

// The second reply brings states without a configuration, so the train badge can only light if the
// rule reads the configuration kept from the first reply.
TEST_F(ActivityBadgesTest, AnActivityBlockAloneRecomputesTheBadgesThatNeedAConfiguration) {
    ModelCenter::instance().fill(json::parse(R"({
        "activitycfg": {"train": {"1": {"trainType": 2, "num": 3}}},
        "activity": {"luckyturn": {"freeNum": 1}, "train": {}}})"));
    EXPECT_TRUE(badge("REDPOINT_ACTIVE_LUCKYTURN"));
    // The configuration is present but the state has no trainNum yet, so a missing counter must
    // count as not reached.
    EXPECT_FALSE(badge("REDPOINT_ACTIVE_TRAIN"));
    ModelCenter::instance().fill(json::parse(R"({
        "activity": {"luckyturn": {"freeNum": 0}, "train": {"trainNum": {"2": 3}}}})"));
    EXPECT_FALSE(badge("REDPOINT_ACTIVE_LUCKYTURN")) << "dark after the last free spin";
    // The count is looked up under the row's trainType: type 2 stands at 3, which meets the row's
    // num of 3.
    EXPECT_TRUE(badge("REDPOINT_ACTIVE_TRAIN"));
}

// Covers both ways to light the badge. While flag is 0, today's sign-in lights it for num 24 but
// not for 25. Once flag is 1, the second claim lights it if vip is still 0 and the player's VIP
// level meets the one set for that day.
TEST_F(ActivityBadgesTest, TheMonthSignInBadgeFollowsTodaysSignInAndVipSecondClaim) {
    // Hides the file's other Case within this test. The rows come in pairs around a limit: num 25
    // with k 1 needs VIP 13, so 13 lights and 12 does not, and num 9 with k 2 needs VIP 5, so 5
    // lights and 4 does not.
    struct Case {
        json sign;
        int vip;
        bool before;
        bool after;
    } cases[] = {
        {{{"num", 24}, {"flag", 0}}, 0, false, true},
        {{{"num", "3"}, {"flag", "0"}}, 0, false, true},
        {{{"num", 25}, {"flag", 0}}, 0, true, false},
        {{{"num", 25}, {"flag", 1}, {"vip", 0}, {"k", 1}}, 13, false, true},
        {{{"num", 25}, {"flag", 1}, {"vip", 0}, {"k", 1}}, 12, true, false},
        {{{"num", 4}, {"flag", 1}, {"vip", 0}, {"k", 1}}, 13, true, false},
        {{{"num", 9}, {"flag", 1}, {"vip", 0}, {"k", 2}}, 5, false, true},
        {{{"num", 9}, {"flag", 1}, {"vip", 0}, {"k", 2}}, 4, true, false},
        {{{"num", 9}, {"flag", 1}, {"vip", 1}, {"k", 2}}, 13, true, false},
        {{{"num", 9}, {"flag", 1}, {"vip", 0}, {"k", 13}}, 13, true, false},
        {{{"num", 30}, {"flag", 1}, {"vip", 0}, {"k", 1}}, 13, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign.dump() + " at VIP " + std::to_string(c.vip));
        RedPointCenter::instance().set("REDPOINT_MONTHSIGN", c.before);
        // The VIP level and the sign-in record arrive together. The badge must be judged by the
        // new level and not by the one left from the case before, which matters where the level
        // moves from 0 to 13 and then to 12.
        ModelCenter::instance().fill(
            {{"user", {{"vip", c.vip}}}, {"gameevent", {{"info", {{"monthsign", c.sign}}}}}});
        EXPECT_EQ(badge("REDPOINT_MONTHSIGN"), c.after);
        // The record is kept as it was sent: a num given as the text "3" must still be text here,
        // since JSON text and numbers never compare equal.
        EXPECT_EQ(GameEvent::instance().getMonthsignData(), c.sign);
    }
}

TEST_F(ActivityBadgesTest, TheEventGettersReadTheirRecordsOfTheBlocksInfo) {
    json info;
    // Pairs each record's key in the block with the member function that should read it, so a new
    // getter is covered by adding one line.
    const std::vector<std::pair<const char*, const json& (GameEvent::*)() const>> getters = {
        {"monthsign", &GameEvent::getMonthsignData},
        {"tomorrow", &GameEvent::getTomorrowData},
        {"oil", &GameEvent::getOilData},
        {"saodang", &GameEvent::getSaoDangData},
        {"openservice", &GameEvent::getOpenServiceData},
        {"sevenday", &GameEvent::getSevenData},
        {"grow", &GameEvent::getGorwthPlan},
        {"newcomment", &GameEvent::getNewCommentData},
    };
    // Every record carries its own key as its content. A getter wired to the wrong record would
    // then return another key instead of passing by chance.
    for (const auto& [key, getter] : getters)
        info[key] = {{"of", key}};
    ModelCenter::instance().fill({{"gameevent", {{"info", info}}}});
    for (const auto& [key, getter] : getters)
        EXPECT_EQ((GameEvent::instance().*getter)()["of"], key);
    // The record sits beside info instead of inside it. It must be ignored, and the tomorrow
    // record held since the first reply must be gone as well.
    ModelCenter::instance().fill({{"gameevent", {{"tomorrow", {{"flag", 0}}}}}});
    EXPECT_TRUE(GameEvent::instance().getTomorrowData().is_null()) << "only the block's info counts";
}

// The badge number is the activity's place in the store's order and not a fixed number per
// activity, so a change of seq moves an activity to another badge.
TEST_F(ActivityBadgesTest, TheLegacyBadgesAreNumberedByTheStoresOrderAndComeWithEitherBlock) {
    // The seq values run against the alphabetical order in which a JSON object is walked: accspend
    // comes first by seq although acccharge sorts before it. Numbering by key order would swap the
    // two badges and fail below.
    ModelCenter::instance().fill({{"limactivity",
                                   {{"acccharge", {{"seq", 2}, {"addgem", 100}}},
                                    {"accspend", {{"seq", 1}, {"usegem", "99"}, {"hadget", {{"1", 0}}}}}}}});
    EXPECT_FALSE(badge("REDPOINT_LIMACTIVITY1")) << "no configuration yet";
    // Only the configuration arrives, so the badges have to be worked out from the states already
    // held. The spending is the text "99" against 100 and falls one short, while the recharge
    // stands at exactly 100.
    ModelCenter::instance().fill(
        {{"activitycfg", {{"acccharge", {{"1", {{"gem", 100}}}}}, {"accspend", {{"1", {{"gem", 100}}}}}}}});
    EXPECT_FALSE(badge("REDPOINT_LIMACTIVITY1")) << "the spending, first by seq, is short of its row";
    EXPECT_TRUE(badge("REDPOINT_LIMACTIVITY2")) << "the recharge reaches its row exactly";
    // Now only the states arrive and the held configuration is used. Both totals meet their row of
    // 100, so the claim mark, given as text, is what darkens the second badge.
    ModelCenter::instance().fill({{"limactivity",
                                   {{"acccharge", {{"seq", 2}, {"addgem", 100}, {"hadget", {{"1", "1"}}}}},
                                    {"accspend", {{"seq", 1}, {"usegem", 100}}}}}});
    EXPECT_TRUE(badge("REDPOINT_LIMACTIVITY1"));
    EXPECT_FALSE(badge("REDPOINT_LIMACTIVITY2")) << "its row is claimed";
}

// The collection table ships with the client, so it is readable before any reply has come in.
TEST_F(ActivityBadgesTest, TheShipCollectionIsTheClientsOwnTableBeforeAndAfterAnyBlock) {
    const auto& table = activeTankCollectCfg::table().data();
    EXPECT_EQ(ActivityCfg::instance().getCfgByKey("tankcollect"), table);
    EXPECT_EQ(table.size(), 10u);
    // A block from the server under the same key must not replace or alter the table, although
    // other keys of the same block are taken over.
    ModelCenter::instance().fill({{"activitycfg", {{"tankcollect", {{"1", {{"num", 1}}}}}}}});
    EXPECT_EQ(ActivityCfg::instance().getCfgByKey("tankcollect"), table);
}

TEST_F(ActivityBadgesTest, TheLogoutEmptiesTheActivityModelsAndDarkensTheLegacyBadges) {
    // Gives every model checked below something to lose, so that finding it empty afterwards
    // proves the logout cleared it.
    ModelCenter::instance().fill({{"activitycfg", {{"acccharge", {{"1", {{"gem", 1}}}}}}},
                                  {"activity", {{"acccharge", {{"addgem", 5}}}}},
                                  {"limactivity", {{"acccharge", {{"addgem", 5}}}}},
                                  {"gameevent", {{"info", {{"tomorrow", {{"flag", 0}}}}}}},
                                  {"newcomment", {{"rewards", "4_50"}}}});
    // The total of 5 is above the row's 1, so the badge is lit. Without this check the final one
    // could pass on a badge that was never on.
    ASSERT_TRUE(badge("REDPOINT_LIMACTIVITY1"));
    ModelCenter::instance().clearForLogout();
    // The empty forms differ and readers depend on that: the activity stores and the comment
    // record fall back to an empty object, while a single configuration or event record becomes
    // null.
    EXPECT_EQ(Activity::instance().getActivityDate(), json::object());
    EXPECT_TRUE(ActivityCfg::instance().getCfgByKey("acccharge").is_null());
    EXPECT_EQ(LimActivity::instance().getActivityDate(), json::object());
    EXPECT_TRUE(LimActivity::instance().getActivityDateKeys().empty());
    EXPECT_TRUE(GameEvent::instance().getTomorrowData().is_null());
    EXPECT_EQ(EventNewComment::instance().getNewCommentData(), json::object());
    EXPECT_FALSE(badge("REDPOINT_LIMACTIVITY1"));
}
