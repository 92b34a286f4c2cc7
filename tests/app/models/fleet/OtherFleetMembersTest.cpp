/*
 * Checks the officers and medals of another player whose fleet is being viewed. The data arrives
 * through ModelCenter::fill under keys starting with "other" and lands in OtherOfficer and
 * OtherMedal, which look up seats and level in the viewed player's data. Several tests also fill
 * the own models with different values, so that a look-up in the wrong player's data gives a
 * visibly different answer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FleetFixture.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Medal.h"
#include "app/models/ModelCenter.h"
#include "app/models/Officer.h"
#include "app/models/OtherMedal.h"
#include "app/models/OtherOfficer.h"
#include "app/models/Player.h"

using nlohmann::json;

class OtherFleetMembersTest : public FleetTest {
  protected:
    // A viewed player of `level` whose first slot holds ship "o1" (type 10100: nation 1, class 1) with an
    // officer and medals.
    static json viewedFleet(int level, const json& officer, const json& medals) {
        // The officer and medal arguments go into the first slot as given: the tests pass 0 for no
        // officer and an empty array for no medals.
        json slots = lineup({"o1"})["info"];
        slots[0]["officer"] = officer;
        slots[0]["medal"] = medals;
        return {{"otheruser", {{"level", level}}},
                {"otherlineup", {{"info", slots}}},
                {"othertank", {{"info", {{"o1", ship("10100")}}}}}};
    }
};

TEST_F(OtherFleetMembersTest, TheViewedLineupSeatsTheViewedOfficers) {
    // The own line-up seats 2001; the viewed one seats 1001.
    json own = lineup({"s"})["info"];
    own[0]["officer"] = "2001";
    fill({{"info", own}}, {{"s", ship("10100")}});
    // The own level 80 would give an officer cap of 80. The 40 expected below can only come from
    // the viewed level: 2 * (60 - 40).
    Player::instance().update({{"level", 80}});
    auto data = viewedFleet(60, "1001", json::array());
    data["otherofficer"] = {{"info",
                             {{"1001", {{"level", 40}, {"change", 0}}},
                              {"2001", {{"level", 1}, {"change", 0}}},
                              {"5002", {{"level", 1}, {"change", 0}}}}}};
    ModelCenter::instance().fill(data);
    auto& viewed = OtherOfficer::instance();
    // 1001 leads because the viewed line-up seats it. 2001 comes last, although the own line-up
    // seats an officer of the same id.
    EXPECT_EQ(viewed.getSortTb(), (std::vector<std::string>{"1001", "5002", "2001"}));
    EXPECT_TRUE(viewed.getOfficerSpecialtyOpen("1001", 1));
    EXPECT_FALSE(viewed.getOfficerSpecialtyOpen("2001", 1)) << "only the own line-up seats it";
    EXPECT_EQ(viewed.getOfficerMaxLv(), 40) << "the viewed player's level 60";
    EXPECT_EQ(OtherOfficer::getImageById("1001"), "ccs/UiImages/officerIcon/officerHead_1001.png");
    // Viewing somebody must not light the own player's badges.
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_OFFICER_COMPOSE"));
    EXPECT_TRUE(Officer::instance().getAll().is_null()) << "the own officers stay as they were";
}

// The worn medal w sorts to the front. In mode 0 four fifths of the experience come back: a and b
// give 100 * 0.8 = 80 each, added into one item of 160.
TEST_F(OtherFleetMembersTest, ViewedMedalsAreWornOnTheViewedFleetAndTheirPreviewsTotal) {
    auto data = viewedFleet(100, 0, json::array({"w"}));
    data["othermedal"] = {{"info",
                           {{"w", {{"t", "30101"}, {"lv", 1}, {"clv", 0}, {"ep", 0}}},
                            {"a", {{"t", "20101"}, {"lv", 1}, {"clv", 0}, {"ep", 0}}},
                            {"b", {{"t", "20101"}, {"lv", 1}, {"clv", 0}, {"ep", 0}}},
                            {"c", {{"t", "20101"}, {"lv", 2}, {"clv", 2}, {"ep", 30}}}}}};
    ModelCenter::instance().fill(data);
    auto& viewed = OtherMedal::instance();
    EXPECT_EQ(viewed.getLoadForByMedalId("w"), "o1");
    EXPECT_EQ(viewed.getSortedMedalKeys().front(), "w");
    EXPECT_EQ(viewed.getPartsBreakItems({"a", "b"}, 0), "21_160_10908");
    EXPECT_EQ(viewed.getPartsBreakItems({"c"}, 1), "21_110_10908|1_180_1241");
    EXPECT_EQ(viewed.getMaxLevelCanReached(), 50);
    EXPECT_TRUE(Medal::instance().getAllMedals().is_null());
}

// Together that makes 161.6, returned as 162. Cutting off the fraction would give 161.
TEST_F(OtherFleetMembersTest, FractionalTotalsRoundUp) {
    // 20101 at level 1 with 1 experience: 101 x 0.8 = 80.8 of experience each.
    auto data = viewedFleet(50, 0, json::array());
    data["othermedal"] = {{"info",
                           {{"a", {{"t", "20101"}, {"lv", 1}, {"clv", 0}, {"ep", 1}}},
                            {"b", {{"t", "20101"}, {"lv", 1}, {"clv", 0}, {"ep", 1}}}}}};
    ModelCenter::instance().fill(data);
    EXPECT_EQ(OtherMedal::instance().getPartsBreakItems({"a", "b"}, 0), "21_162_10908");
}

TEST_F(OtherFleetMembersTest, WithoutAViewedLevelTheOwnLevelCaps) {
    Player::instance().update({{"level", 55}});
    auto data = viewedFleet(0, 0, json::array());
    // Replaces the whole entry, so the level is absent rather than 0. The caps then follow the own
    // level 55, which for officers gives 2 * (55 - 40) = 30.
    data["otheruser"] = {{"nickname", "no level"}};
    ModelCenter::instance().fill(data);
    EXPECT_EQ(OtherOfficer::instance().getOfficerMaxLv(), 30);
    EXPECT_EQ(OtherMedal::instance().getMaxLevelCanReached(), 25);
}
