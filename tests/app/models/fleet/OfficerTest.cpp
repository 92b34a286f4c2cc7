/*
 * Checks the officer model: level caps, stats, specialties, upgrade, promotion, recruiting,
 * dismantling, pictures and tables. Most tests send a record to the single Officer instance, with
 * the player's level and gold set through Player, then read getters and badges. Rules that depend
 * on who sits on which ship use a small subclass with its own seating, or the real line-up in the
 * last fixture. Because badges are read after an update, the player's level has to be set before
 * it.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "FleetFixture.h"
#include "app/config/gameConfig/officerBookCfg.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/config/gameConfig/officerChargeCfg.h"
#include "app/config/gameConfig/officerChargePriceCfg.h"
#include "app/config/gameConfig/officerUpgradeCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ModelCenter.h"
#include "app/models/Officer.h"
#include "app/models/Player.h"
#include "engine/scene/Node.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

Officer& officer() {
    return Officer::instance();
}
bool badge(const char* key) {
    return RedPointCenter::instance().get(key);
}

// An officer record read against a line-up of the test's own: officer id -> ship, ship -> tankCfg row.
class LineupOfficers : public OfficerRecord {
  public:
    // Passes a record to the store of the base class, so tests can load officers without the
    // single Officer instance.
    void take(const json& record) { store(record); }
    std::map<std::string, std::string> seats;
    std::map<std::string, json> ships;
    long long level = 100;

  protected:
    // An officer without a seat answers nullopt, which is how the base class learns that the
    // officer serves nowhere.
    std::optional<std::string> shipOf(const std::string& id) const override {
        auto it = seats.find(id);
        if (it == seats.end()) return std::nullopt;
        return it->second;
    }
    // Returns a reference into the map, so the entry must outlive its use. at() throws for a ship
    // that has no row, so each seated ship needs an entry in ships.
    const json& shipRowOf(const std::string& ship) const override { return ships.at(ship); }
    long long playerLevel() const override { return level; }
};

// Builds one entry of the info part: level is the officer's level, change the number of promotions
// done.
json owned(int level, int change) {
    return {{"level", level}, {"change", change}};
}

}  // namespace

class OfficerTest : public ModelsTest {
  protected:
    // The large default for gold keeps money from deciding a test that is about levels. Set this
    // before reading a cap or sending a record whose badges depend on it.
    void player(int level, double gold = 1e9) {
        Player::instance().update({{"level", level}, {"gold", gold}});
    }
};

// Nothing is allowed up to level 40, then the cap gains two per player level and meets the
// player's level at 80: 41 gives 2, 50 gives 20, 79 gives 78. From there cap and level are equal,
// as 100 shows.
TEST_F(OfficerTest, TheLevelCapFollowsThePlayersLevel) {
    const std::vector<std::pair<long long, long long>> cases = {{39, 0},  {40, 0},  {41, 2},   {50, 20},
                                                                {79, 78}, {80, 80}, {100, 100}};
    for (auto [level, cap] : cases) {
        player(static_cast<int>(level));
        EXPECT_EQ(officer().getOfficerMaxLv(), cap) << level;
    }
}

// Growth counts from level 1, so level 10 adds nine steps: df2 is 122 + 9 * 6 = 176. Promotion 2
// also selects the title officerMillitary2, and it opens promotion step 2 but not step 3.
TEST_F(OfficerTest, StatsGrowWithLevelAndPromotion) {
    officer().update({{"info", {{"1001", owned(10, 2)}}}});
    auto stats = officer().getArt("1001");
    EXPECT_EQ(stats.Hp, 1356);
    EXPECT_EQ(stats.dm1, 436);
    EXPECT_EQ(stats.hpRate, 42);
    EXPECT_EQ(stats.df2, 122 + 9 * 6);
    EXPECT_EQ(stats.military, "officerMillitary2");
    EXPECT_EQ(stats.Quality, 1);
    EXPECT_EQ(stats.country, 1);
    // An officer not owned answers level 1 and promotion 0.
    auto fresh = officer().getArt("1002");
    EXPECT_EQ(fresh.Hp, 608);
    EXPECT_EQ(fresh.level, 1);
    EXPECT_EQ(officer().getOfficerPromotionNum("1002"), 0);
    EXPECT_TRUE(officer().getOfficerPromotionOpen("1001", 2));
    EXPECT_FALSE(officer().getOfficerPromotionOpen("1001", 3));
}

// The divisor depends on the attribute type: 1200 of type 6 is divided by 100, 40 of type 13 by
// 10. Type 9 has no factor and is shown as the bare number.
TEST_F(OfficerTest, AttributeTextsShowFactoredTypesAsPercentages) {
    EXPECT_EQ(Officer::getOfficerAttrValue(6, 1200), "12%");
    EXPECT_EQ(Officer::getOfficerAttrValue(13, 40), "4%");
    EXPECT_EQ(Officer::getOfficerAttrValue(60, 500), "5%") << "one per-cent sign";
    EXPECT_EQ(Officer::getOfficerAttrValue(9, 200), "200");
}

// The two specialties have different conditions. The first wants a ship of the officer's nation,
// the second a class the officer is good at and level 80. An officer on no ship has neither,
// whatever the level.
TEST_F(OfficerTest, SpecialtiesOpenOnAShipOfTheNationOrAClassItIsGoodAt) {
    LineupOfficers record;
    record.ships = {{"s1", {{"country", 1}, {"tankType", 7}}}, {"s2", {{"country", 2}, {"tankType", 1}}}};
    record.seats = {{"1001", "s1"}, {"1002", "s2"}};
    // s1 suits 1001 in both nation and class, so level 79 is the only thing that keeps the second
    // specialty closed.
    record.take({{"info", {{"1001", owned(79, 0)}, {"1002", owned(40, 0)}, {"1003", owned(90, 0)}}}});
    EXPECT_TRUE(record.getOfficerSpecialtyOpen("1001", 1));
    EXPECT_FALSE(record.getOfficerSpecialtyOpen("1001", 2)) << "80 needed";
    EXPECT_EQ(record.getOfficerSpecialtyNum("1001"), 1);
    record.take({{"info", {{"1001", owned(80, 0)}}}});
    EXPECT_TRUE(record.getOfficerSpecialtyOpen("1001", 2));
    EXPECT_EQ(record.getOfficerSpecialtyNum("1001"), 2);
    EXPECT_FALSE(record.getOfficerSpecialtyOpen("1001", 3));
    // 1002 is of nation 2 but not good at class 1; 1003 sits nowhere.
    record.take({{"info", {{"1002", owned(80, 0)}, {"1003", owned(90, 0)}}}});
    EXPECT_TRUE(record.getOfficerSpecialtyOpen("1002"));
    EXPECT_FALSE(record.getOfficerSpecialtyOpen("1002", 2));
    EXPECT_FALSE(record.getOfficerSpecialtyOpen("1003", 1));
    EXPECT_EQ(record.getOfficerSpecialtyNum("1003"), 0);
}

// Each key decides only between equals of the key before it. 1002 and 1001 lead because they
// serve, although 5001 has the higher quality. 5001 then beats the 200x officers despite promotion
// 0 and level 1, 2003 leads those by promotion 3, and 2002 passes 2001 by level 4 against 3.
TEST_F(OfficerTest, ServingOfficersSortFirstThenQualityPromotionAndLevel) {
    LineupOfficers record;
    // The row can stay empty, because the order depends on whether an officer has a ship and not
    // on what the ship is.
    record.ships = {{"s1", json::object()}};
    record.seats = {{"1001", "s1"}, {"1002", "s1"}};
    record.take({{"info",
                  {{"1001", owned(5, 1)},
                   {"1002", owned(9, 1)},
                   {"5001", owned(1, 0)},
                   {"2001", owned(3, 2)},
                   {"2002", owned(4, 2)},
                   {"2003", owned(1, 3)}}}});
    EXPECT_EQ(record.getSortTb(), (std::vector<std::string>{"1002", "1001", "5001", "2003", "2002", "2001"}));
    EXPECT_EQ(record.getLoadForByOfficerId("1001"), "s1");
    EXPECT_EQ(record.getLoadForByOfficerId("5001"), std::nullopt);
}

// The conditions are tested one at a time with the others met. At player level 50 the cap is 20
// and gold is plentiful, so only the unlock level refuses. Exactly the price is enough, one less
// is not.
TEST_F(OfficerTest, UpgradeWantsALevelAboveTheUnlockLevelGoldAndRoomBelowTheCap) {
    officer().update({{"info", {{"1001", owned(10, 0)}}}});
    const double nextGold = 2500;  // row 11, quality 1
    player(50);
    EXPECT_FALSE(officer().getUper("1001")) << "level 50 is the unlock level itself";
    player(51, nextGold);
    EXPECT_TRUE(officer().getUper("1001"));
    player(51, nextGold - 1);
    EXPECT_FALSE(officer().getUper("1001"));
    // Level 22 equals the cap 2 * (51 - 40), so there is no room left even with plenty of gold.
    officer().update({{"info", {{"1001", owned(22, 0)}}}});
    player(51);
    EXPECT_FALSE(officer().getUper("1001")) << "cap 22 at level 51";
    EXPECT_FALSE(officer().getUper("1002")) << "not owned";
}

// The price is that of the step after the current one: from promotion 2 it takes 6 pieces, and 5
// leave both the getter and the badge off. At step 7 no next step exists, so even 1000 pieces
// change nothing.
TEST_F(OfficerTest, PromotionNeedsTheNextStepsPiecesAndEndsAtTheLastStep) {
    officer().update({{"info", {{"1001", owned(10, 2)}}}, {"pinfo", {{"1001", 6}}}});
    EXPECT_TRUE(officer().getChanger("1001"));
    EXPECT_TRUE(badge("REDPOINT_OFFICER_CHANGER"));
    officer().update({{"info", {{"1001", owned(10, 2)}}}, {"pinfo", {{"1001", 5}}}});
    EXPECT_FALSE(officer().getChanger("1001"));
    EXPECT_FALSE(badge("REDPOINT_OFFICER_CHANGER"));
    officer().update({{"info", {{"1001", owned(10, 7)}}}, {"pinfo", {{"1001", 1000}}}});
    EXPECT_FALSE(officer().getChanger("1001")) << "seven steps";
}

// The number of pieces needed differs by officer: 1 is enough for 1001, while 5001 needs 80 and
// stays dark at 79. Owning the officer already turns the badge off, since a second copy cannot be
// composed. The badge also lights its parent, REDPOINT_MAINOFFICER.
TEST_F(OfficerTest, TheComposeBadgeWantsTheKindsPiecesOfAKindNotOwned) {
    officer().update({{"pinfo", {{"1001", 1}}}});
    EXPECT_TRUE(badge("REDPOINT_OFFICER_COMPOSE"));
    EXPECT_TRUE(badge("REDPOINT_MAINOFFICER"));
    officer().update({{"info", {{"1001", owned(1, 0)}}}, {"pinfo", {{"1001", 1}}}});
    EXPECT_FALSE(badge("REDPOINT_OFFICER_COMPOSE"));
    officer().update({{"pinfo", {{"5001", 79}, {"1002", 0}}}});
    EXPECT_FALSE(badge("REDPOINT_OFFICER_COMPOSE"));
    officer().update({{"pinfo", {{"5001", 80}}}});
    EXPECT_TRUE(badge("REDPOINT_OFFICER_COMPOSE"));
}

// Level 50 itself counts here, unlike the upgrade, which wants a level above 50.
TEST_F(OfficerTest, FreeRecruitBadgesFromTheUnlockLevelNowOrLater) {
    player(50);
    officer().update({{"sinfo", json::object()}});
    EXPECT_TRUE(badge("REDPOINT_GETOFFICER2"));
    EXPECT_TRUE(badge("REDPOINT_GETOFFICER3"));

    // A recruit taken at now is not free again yet, so the badge goes dark but a change is
    // scheduled to light it later.
    officer().update({{"sinfo", {{"pt2", now - 10}, {"pt3", now}}}});
    EXPECT_EQ(officer().getLastSpy2Time(), now - 10);
    EXPECT_TRUE(RedPointCenter::instance().hasPendingChange("REDPOINT_GETOFFICER3"));
    EXPECT_FALSE(badge("REDPOINT_GETOFFICER3"));
    // A record without the times keeps them.
    officer().update({{"sinfo", json::object()}});
    EXPECT_EQ(officer().getLastSpy3Time(), now);

    // Badges and recruit times from the first half would otherwise carry over, and the level 49
    // case could not show that nothing is lit or scheduled.
    RedPointCenter::reset();
    Officer::instance().reset();
    player(49);
    officer().update({{"sinfo", json::object()}});
    EXPECT_FALSE(badge("REDPOINT_GETOFFICER2"));
    EXPECT_FALSE(badge("REDPOINT_GETOFFICER3"));
    EXPECT_FALSE(RedPointCenter::instance().hasPendingChange("REDPOINT_GETOFFICER2"));
}

// Kind 2 returns the full amount and kind 1 four fifths of it: 400115 becomes 320092, and 5 pieces
// become 4. The result stays in whole pieces, so 7 * 0.8 = 5.6 gives 6 and a single piece stays 1.
// A zero amount of gold is left out of the text. An officer not owned counts as unpromoted at
// level 1, and an unknown kind or an empty list gives an empty string.
TEST_F(OfficerTest, BreakUpReturnsTheGoldAndPiecesSpent) {
    struct Case {
        json info;
        std::vector<std::string> ids;
        int kind;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {json::object(), {"1001"}, 1, "24_1"},
        {json::object(), {"1001"}, 2, "24_1"},
        {{{"1001", owned(3, 2)}}, {"1001"}, 1, "3_320092|24_6"},
        {{{"1001", owned(3, 2)}}, {"1001"}, 2, "3_400115|24_7"},
        {{{"4001", owned(1, 0)}}, {"4001"}, 1, "25_4"},
        {{{"4001", owned(1, 0)}}, {"4001"}, 2, "25_5"},
        {{{"1001", owned(1, 0)}, {"4001", owned(1, 0)}}, {"1001", "4001"}, 2, "24_1|25_5"},
        {json::object(), {}, 1, ""},
        {json::object(), {"1001"}, 3, ""},
    };
    for (const auto& c : cases) {
        officer().update({{"info", c.info}});
        EXPECT_EQ(officer().getBreakItem(c.ids, c.kind), c.expected) << c.info << " kind " << c.kind;
    }
}

// No line-up is filled, so both officers are free. The order is not that of the ids: 4002 comes
// before 1001.
TEST_F(OfficerTest, OnlyOfficersOnNoSlotMayBeBrokenUp) {
    officer().update({{"info", {{"1001", owned(1, 0)}, {"4002", owned(1, 0)}}}});
    EXPECT_EQ(officer().getAllCanBreak(), (std::vector<std::string>{"4002", "1001"}));
}

TEST_F(OfficerTest, PicturesAndTheStarRow) {
    EXPECT_EQ(Officer::getOfficerScene("4003"), "ccs/UiImages/common/officer_scene_4.png");
    EXPECT_EQ(Officer::getOfficerBorder("1001"), "ccs/UiImages/common/officer_border_1.png");
    EXPECT_EQ(Officer::getBigImageById("5027"), "ccs/BigImages/officer/officer_5027.png");
    // An id that is not a plain number gives no path, so it cannot lead out of the picture folder.
    EXPECT_EQ(Officer::getBigImageById("../x"), "");
    EXPECT_EQ(Officer::getOfficerIconById("1001").rfind("ccs/UiImages/officerHeadIcon/", 0), 0u);

    // Three stars at half scale, each overlapping its neighbour by 4. If a scaled star were 20
    // wide, the third centre would lie at 10 + 2 * 16 = 42 and the row would be 20 + 2 * 16 = 52
    // wide, ending exactly at that star's right edge.
    auto stars = Officer::setShowStar(3, 0.5, 4);
    ASSERT_EQ(stars->children().size(), 3u);
    const double w = stars->children()[0]->contentSize().width * 0.5;
    EXPECT_DOUBLE_EQ(stars->children()[2]->position().x, w / 2 + 2 * (w - 4));
    EXPECT_DOUBLE_EQ(stars->contentSize().width, w + 2 * (w - 4));
    EXPECT_TRUE(Officer::setShowStar()->children().empty());
}

// Pins chosen rows and the row counts, so a damaged or shortened table shows up here rather than
// in a rule's test. A missing row reads as null instead of failing.
TEST_F(OfficerTest, TheOfficerTablesHoldTheirGivenRows) {
    EXPECT_EQ(officerCfg::table().data().size(), 95u);
    const auto& first = officerCfg::get("1001");
    EXPECT_EQ(first["goodAt"], json({7, 8}));
    EXPECT_EQ(first["changeAddValue"], json({40, 80, 1200, 600, 600, 1500, 300}));
    EXPECT_EQ(first["goodAt1Type"], 8);
    EXPECT_EQ(officerCfg::get("1003")["goodAt2Value"], 50);
    EXPECT_EQ(officerCfg::get("5027")["quality"], 5);
    EXPECT_EQ(officerUpgradeCfg::row(17)["upgradeCost5"], 24730);
    EXPECT_TRUE(officerUpgradeCfg::row(100).is_object());

    auto order = officerBookCfg::idsInOrder();
    // Must stop the test on a wrong size, because the next check reads eight entries from the
    // start of the list. There 5027 stands between 5006 and 5007, which shows that the order is
    // not that of the ids.
    ASSERT_EQ(order.size(), 95u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 8),
              (std::vector<std::string>{"5001", "5002", "5003", "5004", "5005", "5006", "5027", "5007"}));
    EXPECT_EQ(officerBookCfg::get("5010"),
              json({{"effectType", 1}, {"effectValue", 40}, {"sortId", 45}, {"isActive", 0}}));
    EXPECT_EQ(officerBookCfg::get("1009")["sortId"], 282);
    EXPECT_EQ(officerChargeCfg::table().data().size(), 43u);
    EXPECT_EQ(officerChargeCfg::get("5009"), json({{"type", 2}, {"num", 80}, {"sortId", 27}}));
    EXPECT_TRUE(officerChargeCfg::get("5027").is_null());
    for (auto [number, per] : std::map<int, int>{{1, 100}, {3, 110}, {21, 200}, {22, 220}, {25, 240}})
        EXPECT_EQ(officerChargePriceCfg::row(number)["per"], per) << number;
    EXPECT_TRUE(officerChargePriceCfg::row(26).is_null());
}

// The order matters: clear is checked first, while the recruit time is still 7, and only the
// logout sets it back to 0.
TEST_F(OfficerTest, TheFillTakesTheOfficerPartAndTheLogoutResetsIt) {
    ModelCenter::instance().fill({{"officer", {{"info", {{"1001", owned(3, 0)}}}, {"sinfo", {{"pt2", 7}}}}}});
    EXPECT_EQ(officer().getById("1001")["level"], 3);
    officer().clear();
    EXPECT_EQ(officer().getLastSpy2Time(), 7) << "clear empties the record only";
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(officer().getById("1001").is_null());
    EXPECT_EQ(officer().getLastSpy2Time(), 0);
}

class OfficerOnTheLineupTest : public FleetTest {};

// Runs the seating rules against the real Formation and Tank data instead of the subclass above.
// 1001 sits on ship s, so it sorts first and is missing from the officers that may be broken up.
TEST_F(OfficerOnTheLineupTest, TheOwnLineupSeatsOfficersAndItsShipsOpenTheirSpecialties) {
    json slots = lineup({"s", "t"})["info"];
    slots[0]["officer"] = "1001";
    fill({{"info", slots}}, {{"s", ship("10100")}, {"t", ship("10200")}});
    Officer::instance().update(
        {{"info", {{"1001", owned(40, 0)}, {"5004", owned(1, 0)}, {"2001", owned(1, 0)}}}});
    EXPECT_EQ(Officer::instance().getLoadForByOfficerId("1001"), "s");
    EXPECT_EQ(Officer::instance().getSortTb().front(), "1001") << "serving first, before quality 5";
    EXPECT_EQ(Officer::instance().getAllCanBreak(), (std::vector<std::string>{"5004", "2001"}));
    // Ship type 10100 is of nation 1 and class 1: 1001's nation, not its classes (7, 8).
    EXPECT_TRUE(Officer::instance().getOfficerSpecialtyOpen("1001", 1));
    EXPECT_FALSE(Officer::instance().getOfficerSpecialtyOpen("1001", 2));
    // isGoodAt wants nation and class together, so 1001 fails on class alone. haveFreeGoodAt then
    // finds 5004, which suits the type and sits on no ship.
    EXPECT_FALSE(Officer::isGoodAt("10100", "1001"));
    EXPECT_TRUE(Officer::isGoodAt("10100", "5004"));  // nation 1, classes 1 and 2
    EXPECT_TRUE(Officer::instance().haveFreeGoodAt("10100"));
    EXPECT_FALSE(Officer::instance().haveFreeGoodAt("10200"));
}
