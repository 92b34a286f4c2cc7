// The alliance model: its parts as replies carry them, the member order, the membership side effects,
// the sciences' levels and bonuses, and the alliance tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "app/config/gameConfig/allianceBaseCfg.h"
#include "app/config/gameConfig/allianceCfg.h"
#include "app/config/gameConfig/allianceDonateCfg.h"
#include "app/config/gameConfig/allianceScienceCfg.h"
#include "app/models/Alliance.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "engine/net/FakeSocketService.h"
#include "support/FreshProcess.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

// Replaces the alliance's four outward actions with recorders, so a test can check which of them
// an update triggers and in which order. The toasts are recorded by the base fixture.
class AllianceTest : public ModelsTest {
  protected:
    void SetUp() override {
        ModelsTest::SetUp();
        Alliance::setHooks({.reloadLog = [this] { steps.push_back("reload log"); },
                            .closeJoinDialog = [this] { steps.push_back("close join"); },
                            .chatLogin = [this] { steps.push_back("chat login"); },
                            .chatLogout = [this] { steps.push_back("chat quit"); }});
    }
    Alliance& alliance = Alliance::instance();
    std::vector<std::string> steps;
};

// One value of an alliance's "mds" record, which is keyed by member. The four fields are the sort
// keys of the member order: the first three put the higher value first, "joint" the lower.
json member(int po, int level, int warpoint, int joint) {
    return {{"po", po}, {"level", level}, {"warpoint", warpoint}, {"joint", joint}};
}

// An update touches only the parts it names, and replaces each of those whole. The second update
// names "myguild" alone, so the other three must read as before.
TEST_F(AllianceTest, EachPartIsReplacedAloneAndAnAbsentPartIsKept) {
    alliance.update({{"alliance_me", {{"id", 7}, {"mds", {{"a", member(0, 1, 1, 1)}}}}},
                     {"alliance_list", json::array({{{"id", 1}}})},
                     {"myguild", {{"po", 2}}},
                     {"baselogs", json::array({json::array({1, 6})})}});
    // Kept as a starting value, so the checks below count steps and do not depend on earlier
    // replacements.
    const unsigned listCount = alliance.replacements(Alliance::Part::List);
    alliance.update({{"myguild", {{"po", 1}}}});
    EXPECT_EQ(alliance.getAlianceMe()["id"], 7);
    EXPECT_EQ(alliance.getAlianceList().size(), 1u);
    // The extra parentheses are for the macro: braces do not protect a comma from the
    // preprocessor, which would otherwise split the argument.
    EXPECT_EQ(alliance.getMyguildList(), (json{{"po", 1}}));
    EXPECT_EQ(alliance.allianceLogs().size(), 1u);
    EXPECT_EQ(alliance.replacements(Alliance::Part::List), listCount) << "an absent part is not replaced";

    // The content is the same as before, yet the counter must go up by one: it counts arrivals and
    // does not compare.
    alliance.update({{"alliance_list", json::array({{{"id", 1}}})}});
    EXPECT_EQ(alliance.replacements(Alliance::Part::List), listCount + 1) << "an equal list is a new list";

    // The player left: the own alliance is empty, the member keys stay until a record with members comes.
    alliance.update({{"alliance_me", json::array()}, {"alliance_list", nullptr}, {"myguild", json::array()}});
    EXPECT_TRUE(alliance.getAlianceMe().empty());
    EXPECT_TRUE(alliance.getAlianceList().empty());
    // An empty array for this part is turned into an empty object, so readers can look up keys
    // without checking the type first.
    EXPECT_TRUE(alliance.getMyguildList().is_object() && alliance.getMyguildList().empty());
    // Keys and records are separate here: the sorted keys outlive the record they came from, and
    // the record lookup drops those it can't find.
    EXPECT_EQ(alliance.allianceMembers(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(alliance.allianceMemberRecords().empty()) << "a key the current record lacks is skipped";
}

TEST_F(AllianceTest, MembersShowByRankThenLevelThenStrengthThenTheEarlierJoiner) {
    struct Case {
        const char* what;
        json mds;
        std::vector<std::string> order;
    };
    // In each case the expected loser is better on every key below the deciding one. In the
    // second, "a" has strength 900 and joined first, but level 20 beats level 10. A comparison in
    // the wrong order would therefore swap the result.
    const Case cases[] = {
        {"rank beats level", {{"low", member(0, 90, 9, 1)}, {"high", member(2, 10, 1, 9)}}, {"high", "low"}},
        {"level beats strength", {{"a", member(1, 10, 900, 1)}, {"b", member(1, 20, 1, 9)}}, {"b", "a"}},
        {"strength beats joining", {{"a", member(0, 5, 10, 1)}, {"b", member(0, 5, 20, 9)}}, {"b", "a"}},
        {"the earlier joiner first",
         {{"late", member(0, 5, 5, 300)}, {"early", member(0, 5, 5, 100)}},
         {"early", "late"}},
    };
    for (const Case& c : cases) {
        alliance.update({{"alliance_me", {{"id", 1}, {"mds", c.mds}}}});
        EXPECT_EQ(alliance.allianceMembers(), c.order) << c.what;
    }
}

// Flag 1 reports a join and logs into the chat, 0 reports a removal and logs out, and 2 does
// neither. All three close the join dialog, and the chat step comes before it.
TEST_F(AllianceTest, AMembershipChangeTogglesTheAllianceChatAndClosesTheJoinDialog) {
    struct Case {
        json flag;
        std::vector<std::string> toasts, steps;
    };
    const Case cases[] = {
        {1, {"alliance_join_success"}, {"chat login", "close join"}},
        {0, {"alliance_kicked"}, {"chat quit", "close join"}},
        {2, {}, {"close join"}},
    };
    for (const Case& c : cases) {
        // The recorders live as long as the test, so what the previous case left has to go before
        // the next update.
        toasts.clear();
        steps.clear();
        alliance.update({{"alliance_chat", c.flag}});
        EXPECT_EQ(toasts, c.toasts) << c.flag;
        EXPECT_EQ(steps, c.steps) << c.flag;
    }
}

TEST_F(AllianceTest, ALogPartReloadsTheInformationTabWhetherOrNotItExists) {
    alliance.update({{"baselogs", json::array({json::array({1, 8, 3})})}});
    EXPECT_EQ(steps, (std::vector<std::string>{"reload log"}));
    // After this the fixture's recorders no longer stand behind the update, which must then cope
    // with no reload action at all.
    testing_support::startFresh();
    Alliance::instance().update({{"baselogs", json::array()}});
    EXPECT_TRUE(Alliance::instance().allianceLogs().empty()) << "no tab to reload, the log still changes";
}

TEST_F(AllianceTest, AJoiningReplyLogsIntoTheChatOnTheNewAlliance) {
    // The recorders would swallow the chat login. With a fresh start it runs through to the fake
    // socket, where the message can be read.
    testing_support::startFresh();
    // The default json type keeps its keys sorted, so "alliance" comes before "user" when
    // iterated. The player's record must still be applied first, or the login would go out without
    // channel 7001.
    ModelCenter::instance().fill(
        {{"user", {{"uid", 100001}, {"mygid", 7001}}}, {"alliance", {{"alliance_chat", 1}}}});
    const auto& messages = testing_support::fakes().socket->chatMessages();
    // A second login would be an error as well, and with none the index below would be out of
    // range.
    ASSERT_EQ(messages.size(), 1u);
    const json login = json::parse(messages[0]);
    EXPECT_EQ(login["type"], "login");
    EXPECT_EQ(login["channel"], 7001) << "the player's record of the same reply is in first";
    EXPECT_EQ(login["reloginchannel"], 0);
}

// Fills all four parts first, so that each check after the logout shows something removed.
TEST_F(AllianceTest, TheLogoutEmptiesEveryPart) {
    alliance.update({{"alliance_me", {{"id", 7}, {"mds", {{"a", member(0, 1, 1, 1)}}}}},
                     {"alliance_list", json::array({{{"id", 1}}})},
                     {"myguild", {{"po", 2}, {"nextt", 5}, {"info", {{"apply", {3}}}}}},
                     {"baselogs", json::array({json::array({1, 6})})}});
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(alliance.getAlianceMe().empty());
    EXPECT_TRUE(alliance.getAlianceList().empty());
    // Null here, unlike the empty object that an empty "myguild" part leaves behind.
    EXPECT_TRUE(alliance.getMyguildList().is_null());
    // The member keys go too, though they survive when the player merely leaves an alliance.
    EXPECT_TRUE(alliance.allianceMembers().empty());
    EXPECT_TRUE(alliance.allianceLogs().empty());
}

// The level counts only if the switch is on, the alliance id is not 0, a tech record exists and
// the level in it is above 0. The first case meets all of these; each later one breaks a single
// condition and must give 0.
TEST_F(AllianceTest, AScienceCountsOnlyWithTheSwitchAnAllianceAndALevel) {
    const json tech = {{"s1", 3}, {"s2", 0}};
    struct Case {
        const char* what;
        json techSwitch, mygid, me;
        std::string key;
        long long level;
    };
    const Case cases[] = {
        {"all four hold", 1, 7001, {{"tech", tech}}, "s1", 3},
        {"switch off", 0, 7001, {{"tech", tech}}, "s1", 0},
        {"switch absent", nullptr, 7001, {{"tech", tech}}, "s1", 0},
        {"no alliance id", 1, 0, {{"tech", tech}}, "s1", 0},
        {"no tech record", 1, 7001, {{"id", 1}}, "s1", 0},
        {"level 0", 1, 7001, {{"tech", tech}}, "s2", 0},
        {"key missing", 1, 7001, {{"tech", tech}}, "s3", 0},
    };
    for (const Case& c : cases) {
        // Emptied for each case, or the "switch absent" case would still see a value set by an
        // earlier one.
        SwitchRecord::instance().clear();
        // A null in the case stands for a switch that was never sent, which differs from one sent
        // as 0.
        if (!c.techSwitch.is_null()) SwitchRecord::instance().update({{"funAllianceTech", c.techSwitch}});
        Player::instance().set("mygid", c.mygid);
        alliance.update({{"alliance_me", c.me}});
        EXPECT_EQ(alliance.getAllianceTechLevelKeys(c.key), c.level) << c.what;
    }
    SwitchRecord::instance().update({{"funAllianceTech", 1}});
    Player::instance().set("mygid", 7001);
    alliance.update({{"alliance_me", {{"tech", {{"s1", 3}, {"s4", 7}, {"s6", 8}}}}}});
    // Level 3 of "s1" adds 3 percent: 30 on 1000.
    EXPECT_EQ(alliance.getTechValueAdd("s1", 1000), 30);
    // A share of 20 percent on 999 is 199.8, and the fraction is dropped.
    EXPECT_EQ(alliance.getTechValueAdd("s4", 999), 199) << "rounded down";
    // "s2" is missing from the new tech record. The update replaced the old record whole, so
    // nothing of it is left to count.
    EXPECT_EQ(alliance.getTechValueAdd("s2", 1000), 0);
}

TEST_F(AllianceTest, TheTablesHoldTheirRows) {
    EXPECT_EQ(allianceBaseCfg::get("joinNeedTime"), 14400);
    EXPECT_EQ(allianceBaseCfg::get("modNameNeedGem"), 150);
    EXPECT_EQ(allianceCfg::row(12)["exp"], 100000);
    EXPECT_EQ(allianceCfg::row(30)["count"], 50);
    // Row 30 is the last one, and a row past the end is null instead of an error.
    EXPECT_TRUE(allianceCfg::row(31).is_null());
    EXPECT_EQ(allianceDonateCfg::addGuildExp(2), 300);
    EXPECT_EQ(allianceDonateCfg::addGuildExp(4), std::nullopt);
    // The cost of a level grows by a fixed step per science, up to and including the highest
    // level: "s1" needs 2000 for level 1 and 32000 for level 16, "s6" needs 40000 for level 8.
    // Level 0 has a row of its own, with zeros.
    for (auto [key, step, highest] : {std::tuple{"s1", 2000, 16}, std::tuple{"s3", 3000, 11},
                                      std::tuple{"s5", 4000, 10}, std::tuple{"s6", 5000, 8}}) {
        EXPECT_EQ(allianceScienceCfg::maxLevel(key), highest) << key;
        EXPECT_EQ(allianceScienceCfg::levelRow(key, 0), (json{{"v", 0}, {"need", 0}, {"needLevel", 0}}))
            << key;
        for (long long level = 1; level <= highest; ++level)
            EXPECT_EQ(allianceScienceCfg::levelRow(key, level)["need"], step * level) << key << " " << level;
    }
    EXPECT_EQ(allianceScienceCfg::levelRow("s2", 1)["needLevel"], 3);
    EXPECT_EQ(allianceScienceCfg::percentText(allianceScienceCfg::value("s1", 7)), "7");
    // The percentage does not simply follow the level: "s1" gives 7 at level 7 but 14 at level 13.
    // It has to be read from the table.
    EXPECT_EQ(allianceScienceCfg::percentText(allianceScienceCfg::value("s1", 13)), "14");
    EXPECT_EQ(allianceScienceCfg::percentText(allianceScienceCfg::value("s6", 7)), "43");
    EXPECT_EQ(allianceScienceCfg::percentText(allianceScienceCfg::value("s4", 8)), "25");
}

TEST_F(AllianceTest, RanksAndBadgesReadOnlyTheirOwnValues) {
    EXPECT_EQ(Alliance::getAlliancePo(2), "alliance_po_2");
    EXPECT_EQ(Alliance::getAlliancePo(3), std::nullopt);
    // A rank given as text has no name, even if its digits would fit.
    EXPECT_EQ(Alliance::getAlliancePo("1"), std::nullopt);
    EXPECT_EQ(alliance.getAlliancePicIcon(), std::nullopt) << "no own badge";
    alliance.update({{"alliance_me", {{"pic", 7}}}});
    EXPECT_EQ(alliance.getAlliancePicIcon(), "ccs/UiImages/legionBadgeIcon/LegionBadge_7.png");
    EXPECT_EQ(alliance.getAlliancePicIcon(json(15)), "ccs/UiImages/legionBadgeIcon/LegionBadge_15.png");
    // The id becomes part of an image path, so anything but a whole number in range is refused: 0
    // and 16 lie just outside, 15 is the last one accepted, and text never reaches the path.
    for (const json& bad : {json(0), json(16), json(2.5), json("../x"), json(nullptr)})
        EXPECT_EQ(Alliance::badgeId(bad), std::nullopt) << bad;
}

// Every own-alliance record of the test server's replies is empty or whole: a reply replaces the record
// whole, so a partial one would leave the screens without the fields it lacks.
TEST(AllianceFixtures, EachOwnAllianceRecordIsEmptyOrWhole) {
    // Matches a template field from "${" up to the next "}". Replacing it with 0 leaves valid JSON
    // whether the field stood bare or inside quotes.
    const std::regex placeholder(R"(\$\{[^}]*\})");
    int records = 0;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(FLEET_SOURCE_DIR "/res/testserver")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions switched off, a file that does not parse yields a discarded value. That
        // is no object, so the next line skips it.
        const json reply = json::parse(std::regex_replace(text.str(), placeholder, "0"), nullptr, false);
        if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object()) continue;
        // value() returns a copy, and binding it to a const reference keeps that copy alive until
        // the end of the loop body.
        const json& alliance = reply["data"].value("alliance", json::object());
        if (!alliance.is_object() || !alliance.contains("alliance_me")) continue;
        ++records;
        const json& me = alliance["alliance_me"];
        // Counted but not checked further: an empty record is the valid form for a player without
        // an alliance.
        if (me.empty()) continue;
        for (const char* field :
             {"id", "name", "level", "mn", "maxmn", "ctv", "intr", "pic", "atype", "tech", "mds", "ds"})
            EXPECT_TRUE(me.contains(field)) << file.path() << " lacks " << field;
    }
    // Without this the test would also pass if no file held an own-alliance record.
    EXPECT_GT(records, 0);
}

// The scenario of a player without an alliance logs in as the default player but for the alliance id.
TEST(AllianceFixtures, TheNoAllianceLoginDiffersFromTheDefaultOnlyInTheAllianceId) {
    const std::regex placeholder(R"(\$\{[^}]*\})");
    // A file that can't be opened gives empty text, which parses to a discarded value; the
    // is_object checks below then fail before anything is indexed.
    auto read = [&placeholder](const char* scenario) {
        std::ifstream in(std::string(FLEET_SOURCE_DIR "/res/testserver/") + scenario +
                         "/game/user.login.json");
        std::stringstream text;
        text << in.rdbuf();
        return json::parse(std::regex_replace(text.str(), placeholder, "0"), nullptr, false);
    };
    json noAlliance = read("noalliance");
    const json standard = read("default");
    ASSERT_TRUE(standard.is_object());
    ASSERT_TRUE(noAlliance.is_object());
    EXPECT_EQ(noAlliance["data"]["user"]["mygid"], 0);
    // Evens out the one allowed difference, so the comparison of the whole replies fails on any
    // other.
    noAlliance["data"]["user"]["mygid"] = standard["data"]["user"]["mygid"];
    EXPECT_EQ(noAlliance, standard);
}

}  // namespace
