/*
 * Checks technology gains and upgrade costs by level, and the universal blueprint counts of
 * TankPaper. Levels arrive through ModelCenter, which hands the tech part of a reply to its model,
 * and logout through the same centre empties the levels again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/models/ModelCenter.h"
#include "app/models/TankPaper.h"
#include "app/models/Tech.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

TEST_F(ModelsTest, ATechnologyGivesItsGainTimesItsLevelAndCostsTheNextRow) {
    auto& tech = Tech::instance();
    ModelCenter::instance().fill({{"tech", {{"t1", 16}, {"t2", 16}, {"t3", 3}, {"t4", 100}}}});
    // Level 3 at a gain of 4 per level makes 12.
    EXPECT_EQ(tech.getTechAttrById("t3"), 12);
    // An upgrade is priced by the row of the next level, so level 3 costs 75 here, while
    // getTechInfo below shows the 60 of level 3.
    EXPECT_EQ(tech.getTechUpgradeGoldById("t3"), 75);
    EXPECT_EQ(tech.getTechUpgradeItemById("t3"), (std::pair<std::string, double>{"0", 0}));
    // t1 and t2 are both at level 16 but cost 4495 and 4490, so prices belong to the single
    // technology.
    EXPECT_EQ(tech.getTechUpgradeGoldById("t1"), 4495);
    EXPECT_EQ(tech.getTechUpgradeGoldById("t2"), 4490);
    EXPECT_EQ(tech.getTechUpgradeGoldById("t4"), 0) << "the last row";
    EXPECT_EQ(tech.getTechUpgradeItemById("t4"), (std::pair<std::string, double>{"0", 0}));

    const auto info = tech.getTechInfo();
    EXPECT_EQ(info["t3"],
              json::parse(R"({"lv": 3, "attr": 12, "needGold": 60, "needItem": "0", "needItemNum": 0})"))
        << "the row of the current level";
    // t5 is not in the reply and still gets an entry at level 0, without the cost fields, so
    // readers must not count on them.
    EXPECT_EQ(info["t5"], json::parse(R"({"lv": 0, "attr": 0})")) << "no row for level 0";
    EXPECT_EQ(Tech::getTechKeys().size(), 5u);
    EXPECT_EQ(Tech::getTechIcon("t2"), "ccs/UiImages/icon/keji_t2.png");

    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(tech.getAllTech().empty());
}

TEST_F(ModelsTest, UniversalBlueprintsOfKindZeroAreUp1AndOfAnyOtherUp2) {
    auto& paper = TankPaper::instance();
    paper.update({{"up1", 60}, {"up2", 80}, {"handbook", {{"1", 1}}}, {"friendship", {{"6", 1}}}});
    EXPECT_EQ(paper.getUniversalPaperCountByPaperType(0), 60);
    EXPECT_EQ(paper.getUniversalPaperCountByPaperType(1), 80);
    EXPECT_EQ(paper.getUniversalPaperCountByPaperType(2), 80);
    EXPECT_TRUE(paper.getHandBook().contains("1"));
    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(paper.getUniversalPaperCountByPaperType(1), 0);
    EXPECT_TRUE(paper.getHandBook().empty());
    EXPECT_TRUE(paper.getFriendship().contains("6")) << "the bond states stay";
}
