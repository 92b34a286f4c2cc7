/*
 * Checks how the crew model orders members and pieces, which parts of an update replace what, and
 * when the free-recruit badge lights. Most tests update the one shared crew instance directly and
 * read its lists at once. The badge rests on three inputs: the switch, the player's level and the
 * time of the last recruit. open() sets the first two, and a crew update follows it before the
 * badge is read. The last test uses the fleet fixture instead, because the line-up also changes
 * the crew's order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FleetFixture.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/crewCfg.h"
#include "app/config/gameConfig/crewLevelCfg.h"
#include "app/config/gameConfig/crewRankCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Crew.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "engine/scene/Director.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

Crew& crew() {
    return Crew::instance();
}

json member(int quality, int level = 1, int rank = 1) {
    return {{"quality", quality}, {"level", level}, {"rank", rank}, {"skill", json::object()}};
}

}  // namespace

class CrewTest : public ModelsTest {
  protected:
    // The default 55 is well above the level needed, which the badge test pins between 34 and 35.
    void open(int level = 55) {
        Player::instance().update({{"level", level}});
        SwitchRecord::instance().update({{"funCrew", 1}});
    }
    bool badge() const { return RedPointCenter::instance().get("REDPOINT_CREWFREE"); }
};

TEST_F(CrewTest, RosterAndPostChoiceOrders) {
    // c10 as c2, so that only the id numbers tell them apart.
    GameConfigStore::instance().set("crewCfg", "c10", crewCfg::get("c2"));
    crew().updateCrew({{"info",
                        {{"c10", member(3)},
                         {"c2", member(3)},
                         {"c102", member(3)},
                         {"c104", member(5)},
                         {"c101", member(3, 9)},
                         {"c103", member(3, 1, 4)}}}});
    // Quality, then post (c101 1, c102 2, c103 3, c104 4; c2 and c10 post 1), level, rank, id number.
    EXPECT_EQ(crew().getSortInfo(), (std::vector<std::string>{"c104", "c101", "c2", "c10", "c102", "c103"}));
    // The post is no key here: level and rank decide.
    EXPECT_EQ(crew().getSortInfoS(), (std::vector<std::string>{"c104", "c101", "c103", "c2", "c10", "c102"}));
}

TEST_F(CrewTest, PieceListPutsMembersNotOwnedAndReadyToComposeFirst) {
    // c104 has the most pieces but is owned already, so it goes last. c1 and c2 are ready with 10.
    // c103 with 0 stays listed, even ahead of c101 with 9, so the count does not order the rest.
    crew().updateCrew({{"info", {{"c104", member(5)}}},
                       {"pinfo", {{"c104", 50}, {"c101", 9}, {"c1", 10}, {"c2", 10}, {"c103", 0}}}});
    EXPECT_EQ(crew().getSortPinfo(), (std::vector<std::string>{"c1", "c2", "c103", "c101", "c104"}));
}

TEST_F(CrewTest, APartAloneReplacesOnlyItself) {
    open();
    crew().updateCrew({{"info", {{"c1", member(1)}}}, {"sinfo", {{"pt3", now}}}, {"pinfo", {{"c2", 1}}}});
    // A part that arrives is replaced whole: c2 goes instead of being joined by c3. The parts left
    // out, info and sinfo, keep their values.
    crew().updateCrew({{"pinfo", {{"c3", 4}}}});
    EXPECT_EQ(crew().getPinfo(), json({{"c3", 4}}));
    EXPECT_EQ(crew().getInfo().size(), 1u);
    EXPECT_EQ(crew().getSinfo()["pt3"], now);
    EXPECT_EQ(crew().getLastSpy3Time(), now);
    EXPECT_EQ(crew().getSortPinfo(), std::vector<std::string>{"c3"});
    crew().updateOtherCrew({{"info", {{"c104", member(2)}}}});
    EXPECT_EQ(crew().getOtherInfo().size(), 1u);
    EXPECT_EQ(crew().getSortInfo(), std::vector<std::string>{"c1"}) << "a viewed crew sorts nothing";
}

TEST_F(CrewTest, TheFreeRecruitBadgeLightsByItselfWhenTheCoolDownEnds) {
    open();
    crew().updateCrew({{"sinfo", {{"pt3", now}}}});
    EXPECT_FALSE(badge());
    auto& scheduler = engine::Director::instance().scheduler();
    // The cool-down is 259200 s, three days. At 259199 the badge is still dark; the one second
    // that completes it lights the badge with no crew update.
    scheduler.update(259199);
    EXPECT_FALSE(badge());
    scheduler.update(1);
    EXPECT_TRUE(badge());
}

TEST_F(CrewTest, TheBadgeWaitsForTheSwitchAndTheLevel) {
    crew().updateCrew({{"sinfo", json::object()}});
    EXPECT_FALSE(badge()) << "an absent switch is off";
    open(34);
    crew().updateCrew({});
    EXPECT_FALSE(badge());
    open(35);
    crew().updateCrew({});
    EXPECT_TRUE(badge()) << "no recruit time: the cool-down is over";
}

// An id without digits straight after its first letter counts as 0 and raises no error.
TEST_F(CrewTest, IdNumbers) {
    EXPECT_EQ(Crew::idNumber("c12"), 12);
    EXPECT_EQ(Crew::idNumber("c"), 0);
    EXPECT_EQ(Crew::idNumber("cx1"), 0);
}

TEST_F(CrewTest, TheCrewTablesHoldTheirGivenRows) {
    EXPECT_EQ(crewCfg::get("c3")["addValue"][4], json({81.5, 11.4}));
    EXPECT_EQ(crewRankCfg::row(17)["df2"], 734);
    EXPECT_EQ(crewLevelCfg::row(42)["upNeedGold"], 146730);
    EXPECT_EQ(crewLevelCfg::row(19)["skillNeedItem"], 1);
    EXPECT_EQ(crewLevelCfg::row(20)["skillNeedItem"], 2);
    EXPECT_EQ(crewLevelCfg::row(100)["skillNeedItem"], 4);
}

TEST_F(CrewTest, TheFillTakesBothPartsAndTheLogoutEmptiesTheCrew) {
    ModelCenter::instance().fill(
        {{"crew", {{"info", {{"c1", member(1)}}}}}, {"othercrew", {{"info", {{"c2", member(2)}}}}}});
    EXPECT_EQ(crew().getInfo().size(), 1u);
    EXPECT_EQ(crew().getOtherInfo().size(), 1u);
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(crew().getInfo().empty());
    EXPECT_TRUE(crew().getOtherInfo().empty());
}

class CrewOnTheLineupTest : public FleetTest {};

TEST_F(CrewOnTheLineupTest, ServingMembersLeadTheRosterAndTrailThePostChoice) {
    Crew::instance().updateCrew({{"info", {{"c101", member(2)}, {"c104", member(5)}}}});
    json slots = lineup({"s"})["info"];
    // c101 has quality 2 against 5 for c104, so by quality c104 would lead. Serving in the first
    // slot moves c101 to the front of the roster.
    slots[0]["crew"] = {"c101", "", false, ""};
    // The line-up update alone reorders the crew.
    fill({{"info", slots}}, {{"s", ship("10100")}});
    EXPECT_EQ(Crew::instance().getSortInfo(), (std::vector<std::string>{"c101", "c104"}));
    EXPECT_EQ(Crew::instance().getSortInfoS(), (std::vector<std::string>{"c104", "c101"}));
}
