/*
 * Checks the medal model: worth and level from the experience table, break-up previews, ordered
 * lists, names and the exploration scene. Tests of account data go through the shared Medal
 * singleton, except the one for the lists, whose subclass supplies wearers and player level
 * itself. The lists are derived when medals are updated, so the wearers must be known before that;
 * the last test shows this with a real line-up.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "FleetFixture.h"
#include "app/config/gameConfig/medalBookCfg.h"
#include "app/config/gameConfig/medalCfg.h"
#include "app/config/gameConfig/medalExpLineCfg.h"
#include "app/models/Medal.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

Medal& medal() {
    return Medal::instance();
}

json held(const char* type, int lv, int ep = 0, int clv = 0) {
    return {{"t", type}, {"lv", lv}, {"ep", ep}, {"clv", clv}};
}

// Medals worn on a line-up of the test's own.
class WornMedals : public MedalRecord {
  public:
    // Medal id to ship id; set it before update, which needs it to order the medals.
    std::map<std::string, std::string> worn;

  protected:
    std::optional<std::string> wearerOf(const std::string& id) const override {
        auto it = worn.find(id);
        if (it == worn.end()) return std::nullopt;
        return it->second;
    }
    long long playerLevel() const override { return 100; }
};

}  // namespace

using MedalTest = ModelsTest;

// Tens are counted whole: level 49 holds four of them, giving 4 x 5 = 20, and below 10 the cap is
// 0.
TEST_F(MedalTest, TheLevelCapIsFivePerTenPlayerLevels) {
    for (auto [level, cap] : std::vector<std::pair<int, long long>>{{9, 0}, {49, 20}, {50, 25}, {100, 50}}) {
        Player::instance().update({{"level", level}});
        EXPECT_EQ(medal().getMaxLevelCanReached(), cap) << level;
    }
}

TEST_F(MedalTest, WorthAndLevelsFromTheExperienceLine) {
    medal().update({{"info",
                     {{"a", held("20101", 1)},
                      {"b", held("20101", 3, 30)},
                      {"c", held("10905", 1)},
                      {"d", held("10908", 1)},
                      {"e", held("20101", 100)}}}});
    EXPECT_EQ(medal().getMedalWorthExp("a"), 100);
    // Worth sums the rows up to the medal's level plus its own progress: 100 + 80 + 160 + 30 =
    // 370. getMedalCurExp takes only the last row and the progress.
    EXPECT_EQ(medal().getMedalWorthExp("b"), 370);
    EXPECT_EQ(medal().getMedalWorthExp("c"), 200);
    EXPECT_EQ(medal().getMedalWorthExp("d"), 0);
    EXPECT_EQ(medal().getMedalCurExp("b"), 30 + 160);
    EXPECT_EQ(medal().getNextUpgradeExp("a"), 80);
    EXPECT_EQ(medal().getNextUpgradeExp("c"), std::nullopt) << "an experience medal";
    // The experience counts from level 1: 80 more reach level 2 and 80 + 160 = 240 reach level 3,
    // so 239 still gives 2.
    EXPECT_EQ(medal().getMedalLvByThisExp("a", 79), 1);
    EXPECT_EQ(medal().getMedalLvByThisExp("a", 239), 2);
    EXPECT_EQ(medal().getMedalLvByThisExp("a", 240), 3);
    EXPECT_EQ(medal().getMedalLvByThisExp("e", 1e12), 100) << "the line ends at its last row";
}

TEST_F(MedalTest, BreakUpAndRestorePreviewsListEveryMedalsOwnEntries) {
    medal().update(
        {{"info",
          {{"old", held("20101", 2, 30, 2)}, {"new1", held("20101", 1)}, {"new2", held("20101", 1)}}}});
    struct Case {
        std::vector<std::string> ids;
        int mode;
        std::string expected;
    };
    // Medal old is worth 100 + 80 + 30 = 210. Mode 0 pays back 80%: 168 of 10908, and 144 of the
    // 180 of 1241. Mode 1 returns the medal itself, the full 180 and the worth beyond the first
    // 100, here 110; for a new medal that is nothing, and the entry is left out.
    const std::vector<Case> cases = {
        {{"old"}, 0, "21_168_10908|1_144_1241"},
        {{"old"}, 1, "21_1_20101|21_110_10908|1_180_1241"},
        {{"new1"}, 0, "21_80_10908"},
        {{"new1"}, 1, "21_1_20101"},
        {{"new1", "new2"}, 0, "21_80_10908|21_80_10908"},
        {{}, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(medal().getPartsBreakItems(c.ids, c.mode), c.expected)
            << c.ids.size() << " mode " << c.mode;
}

TEST_F(MedalTest, DisplayOrderAndTheDerivedLists) {
    WornMedals record;
    record.worn = {{"w5", "ship1"}};
    record.update({{"info",
                    {{"q4lo", held("40101", 5, 0, 3)},
                     {"q4hi", held("40102", 9, 0, 1)},
                     {"w5", held("50101", 1)},
                     {"q2", held("20101", 2)},
                     {"q3", held("30101", 1)},
                     {"x", held("10905", 1)}}}});
    // The worn medal leads and the experience medal x comes last. q4lo stands before q4hi in spite
    // of its lower lv, 5 against 9, so lv is not what decides first.
    EXPECT_EQ(record.getSortedMedalKeys(), (std::vector<std::string>{"w5", "q4lo", "q4hi", "q3", "q2", "x"}));
    EXPECT_EQ(record.getMedalsForBreakUp(), (std::vector<std::string>{"q4lo", "q4hi"}));
    // The worn w5 is in none of the lists derived here. Recovery takes medals that have something
    // to give back, so q3 with lv 1 and clv 0 is missing.
    EXPECT_EQ(record.getMedalsForRecovery(), (std::vector<std::string>{"q4lo", "q4hi", "q2"}));
    EXPECT_EQ(record.getMedalsForUpgrade(), (std::vector<std::string>{"x", "q2", "q3"}));
    // Both bounds include the given quality: 3 lists q3 beside the q4 pair, and 2 lists q2 beside
    // x.
    EXPECT_EQ(record.getMedalKeysHighQuanlityThan(3), (std::vector<std::string>{"q4lo", "q4hi", "q3"}));
    EXPECT_EQ(record.getMedalKeysLowQuanlityThan(2), (std::vector<std::string>{"x", "q2"}));
    EXPECT_EQ(record.getUpgradeOrTrainedMedal(), (std::vector<std::string>{"q4lo", "q4hi", "q2"}));
    EXPECT_EQ(record.getLoadForByMedalId("w5"), "ship1");
}

TEST_F(MedalTest, NamesAndIcons) {
    medal().update({{"info", {{"a", held("20101", 1, 0, 2)}, {"b", held("20101", 1)}}}});
    EXPECT_EQ(medal().getNameWithChangeById("a"), "medal_name20101+2");
    EXPECT_EQ(medal().getNameWithChangeById("b"), "medal_name20101");
    EXPECT_EQ(medal().getMedalNameWithChange("none"), "**");
    EXPECT_EQ(Medal::getImageById(20101), "ccs/UiImages/icon/medal_erjitieshizi.png");
    EXPECT_EQ(Medal::getImageById("20101"), Medal::getImageById(20101));
    EXPECT_EQ(medal().getIconById("a"), Medal::getImageById(20101));
    EXPECT_EQ(Medal::getMedalsUpperLimit(), 300);
    // 20101's level bonus is type 1 (plain), its remould bonus type 2 (a factor of 0.0001).
    EXPECT_EQ(Medal::getLevelValue("20101", 3), "+45");
    // A stored 150 x 0.0001 = 0.015 reads 1.5%. Level 0 and a level past the end give zero instead
    // of failing.
    EXPECT_EQ(Medal::getClvValue("20101", 3), "+1.5%");
    EXPECT_EQ(Medal::getClvValue("20101", 0), "+0%");
    EXPECT_EQ(Medal::getClvValue("20101", 11), "+0%") << "past the last remould level";
}

TEST_F(MedalTest, TheExplorationSceneIsTheLastOneSentAndOneOtherwise) {
    struct Case {
        json part;
        long long scene;
    };
    // The rows run in order on one model, and the second relies on the 4 left by the first. The
    // number 5 is still taken; 6, 0 and the string "3" fall back to 1 rather than keep the last
    // scene.
    const Case cases[] = {
        {{{"info", json::object()}, {"scene", 4}}, 4},
        {{{"info", json::object()}}, 4},  // a part without it keeps the last one
        {{{"scene", 5}}, 5},
        {{{"scene", 6}}, 1},
        {{{"scene", 0}}, 1},
        {{{"scene", "3"}}, 1},
        {{{"scene", 2}}, 2},
    };
    EXPECT_EQ(medal().getScene(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part.dump());
        ModelCenter::instance().fill({{"medal", c.part}});
        EXPECT_EQ(medal().getScene(), c.scene);
    }
    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(medal().getScene(), 1) << "the next account starts in scene 1";
}

TEST_F(MedalTest, TheMedalTablesHoldTheirGivenRows) {
    const std::vector<std::pair<long long, std::vector<double>>> rows = {
        {1, {100, 200, 400, 800}},
        {2, {80, 160, 240, 320}},
        {10, {1100, 2000, 3000, 4000}},
        {50, {34150, 68000, 102000, 136000}},
        {100, {1125350, 2250400, 3375600, 4500800}},
    };
    for (const auto& [level, values] : rows)
        for (long long line = 1; line <= 4; ++line)
            EXPECT_EQ(medalExpLineCfg::experience(line, level), values[line - 1])
                << level << " line " << line;
    EXPECT_EQ(medalBookCfg::table().data().size(), 31u);
    EXPECT_EQ(medalBookCfg::get("40401"), json({{"sortId", 19}, {"type", 9}, {"value", 60}}));
    EXPECT_EQ(medalCfg::table().data().size(), 50u);
    EXPECT_EQ(medalCfg::get("20101")["remouldCostPoint"].back(), 30720);
    EXPECT_EQ(medalCfg::get("10907")["upgradeValue"], 2500);
    EXPECT_EQ(medalCfg::get("50804")["quality"], 5);
}

TEST_F(MedalTest, TheFillSortsClearKeepsTheOrderAndTheLogoutResets) {
    ModelCenter::instance().fill(
        {{"medal", {{"info", {{"a", held("20101", 1)}}}, {"handbook", {{"20101", true}}}}}});
    EXPECT_EQ(medal().getSortedMedalKeys(), std::vector<std::string>{"a"});
    EXPECT_EQ(medal().get("handbook")["20101"], true);
    // Clear drops the records only; the derived order stays until the logout, so keys read in
    // between may have no medal behind them.
    medal().clear();
    EXPECT_TRUE(medal().getAllMedals().is_null());
    EXPECT_EQ(medal().getSortedMedalKeys(), std::vector<std::string>{"a"});
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(medal().getSortedMedalKeys().empty());
}

class MedalOnTheLineupTest : public FleetTest {};

TEST_F(MedalOnTheLineupTest, AMedalOnASlotsListIsWornAndInNoDerivedList) {
    json slots = lineup({"s"})["info"];
    slots[0]["medal"] = {"m5"};
    // The line-up goes in before the medals, because the wearer is looked up when their lists are
    // built.
    fill({{"info", slots}}, {{"s", ship("10100")}});
    Medal::instance().update({{"info", {{"m5", held("50101", 1)}, {"m4", held("40101", 2)}}}});
    EXPECT_EQ(Medal::instance().getLoadForByMedalId("m5"), "s");
    EXPECT_EQ(Medal::instance().getSortedMedalKeys(), (std::vector<std::string>{"m5", "m4"}));
    EXPECT_EQ(Medal::instance().getMedalsForBreakUp(), std::vector<std::string>{"m4"});
}
