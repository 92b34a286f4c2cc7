/*
 * Checks the ship part model: sort order, worn and unworn lists, better-part marks, and the reward
 * strings for breaking up or restoring parts. Which parts are worn comes from the line-up in
 * Formation, while the parts themselves come from the model's own update. The sorted lists follow
 * a later line-up change, but the map of unworn parts is settled at the update, so the tests set
 * the line-up first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Formation.h"
#include "app/models/ModelCenter.h"
#include "app/models/TankPart.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {
// The first entry of use is the gold spent on the part, from which the break-up and restore
// returns are worked out.
json part(const std::string& type, int level, int change, double gold = 0) {
    return {{"parttype", type}, {"level", level}, {"change", change}, {"use", {gold}}};
}

// Ship "s1" wears "w6" (part 6, kind 1, quality 3, attack type 1) and "w3" (part 3, kind 2).
void lineUp(const json& parts = {"w6", "w3", "", 0}) {
    Formation::instance().update({{"info", json::array({{{"id", "s1"}, {"parts", parts}}, json::object()})}});
}

using Ids = std::vector<std::string>;
}  // namespace

TEST_F(ModelsTest, PartsAreOrderedWornFirstThenByQualityKindTypeIdRemouldAndLevel) {
    lineUp();
    auto& parts = TankPart::instance();
    parts.update({{"info",
                   {{"w6", part("6", 1, 0)},
                    {"w3", part("3", 1, 0)},
                    {"a7", part("7", 1, 0)},      // kind 1, quality 4
                    {"b12", part("12", 1, 0)},    // kind 1, quality 5, attack type 2
                    {"c1", part("1", 50, 9)},     // kind 1, quality 2, attack type 1, high levels
                    {"d2", part("2", 1, 0)},      // kind 1, quality 2, attack type 2
                    {"e5", part("5", 1, 0)},      // kind 4, quality 2
                    {"f4", part("4", 3, 1)},      // kind 3, quality 2
                    {"g4", part("4", 2, 1)},      // the same, a level lower
                    {"h4", part("4", 1, 2)}}}});  // the same, remoulded higher
    // The worn pair leads although b12 and a7 have a higher quality. Among the quality-2 parts c1
    // stays behind d2 despite level 50 and remould 9, because type and id are compared before
    // them. For the three copies of part 4, remould 2 beats level 3, and then level 3 beats level
    // 2.
    EXPECT_EQ(parts.getAllPartsIdsForPartsSort(),
              (Ids{"w6", "w3", "b12", "a7", "d2", "c1", "h4", "f4", "g4", "e5"}));
    EXPECT_EQ(parts.getAllUnusedPartsIdForPartsSort(),
              (Ids{"b12", "a7", "d2", "c1", "h4", "f4", "g4", "e5"}));
    // These are the unworn parts with a remould above 0: h4 is still level 1 and gets in with its
    // remould of 2.
    EXPECT_EQ(parts.getAllUnusedAndReductionPartsIdForPartsSort(), (Ids{"c1", "h4", "f4", "g4"}));
    EXPECT_EQ(parts.getUnusedParts().size(), 8u);
    EXPECT_EQ(parts.getLoadForByPartsId("w6"), "s1");
    EXPECT_EQ(parts.getLoadForByPartsId("a7"), std::nullopt);
    EXPECT_EQ(parts.getPartsByPartType(3).size(), 3u);

    // A line-up change re-sorts the lists; the unworn copy stays as of the last update.
    lineUp({"a7"});
    EXPECT_EQ(parts.getAllPartsIdsForPartsSort().front(), "a7");
    // Once taken off, w6 (quality 3) falls in behind b12 (quality 5), and w3 of kind 2 lands
    // between the parts of kinds 1 and 3.
    EXPECT_EQ(parts.getAllUnusedPartsIdForPartsSort(),
              (Ids{"b12", "w6", "d2", "c1", "w3", "h4", "f4", "g4", "e5"}));
    EXPECT_TRUE(parts.getUnusedParts().contains("a7"));
    EXPECT_FALSE(parts.getUnusedParts().contains("w6"));

    // `clear` empties the map only.
    parts.clear();
    EXPECT_TRUE(parts.getAllParts().empty());
    EXPECT_EQ(parts.getAllPartsIdsForPartsSort().size(), 10u);
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(parts.getAllPartsIdsForPartsSort().empty());
    EXPECT_TRUE(parts.getUnusedParts().empty());
}

TEST_F(ModelsTest, BetterPartMarksForFilledAndEmptySlots) {
    lineUp();
    auto& parts = TankPart::instance();
    parts.update({{"info", {{"w6", part("6", 60, 10)}, {"w3", part("3", 1, 0)}, {"c1", part("1", 1, 0)}}}});
    // The question is whether an unworn part of this kind would fit the ship. As w6 is worn, c1 is
    // the only candidate for kind 1.
    EXPECT_FALSE(parts.checkBetterPartForType(1, 2)) << "an attack-type-1 part does not fit attack type 2";
    EXPECT_TRUE(parts.checkBetterPartForType(1, 1));
    EXPECT_FALSE(parts.checkBetterPartForType(2, 1)) << "the only kind-2 part is worn";
    EXPECT_FALSE(parts.checkBetterPartForPartInstanceId("w6").value()) << "quality 2 below a worn quality 3";
    EXPECT_EQ(parts.checkBetterPartForPartInstanceId(""), std::nullopt);

    parts.update({{"info",
                   {{"w6", part("6", 60, 10)},
                    {"w3", part("3", 1, 0)},
                    {"a7", part("7", 1, 0)},
                    {"x3", part("3", 1, 0)},
                    {"b12", part("12", 1, 0)}}}});
    EXPECT_TRUE(parts.checkBetterPartForPartInstanceId("w6").value())
        << "quality 4 above quality 3, whatever the levels";
    // x3 is the same part at the same level and remould as the worn w3. The comparison is strict,
    // so equal parts are never offered in exchange for one another.
    EXPECT_FALSE(parts.checkBetterPartForPartInstanceId("w3").value()) << "an equal part ranks not above";
    for (double attackType : {1.0, 2.0})
        EXPECT_TRUE(parts.checkBetterPartForType(2, attackType)) << "kind 2 fits every ship";
    // True means that the first part ranks above the second.
    EXPECT_TRUE(parts.compareTwoPart("a7", "w6"));
    EXPECT_FALSE(parts.compareTwoPart("w3", "x3"));
    EXPECT_EQ(TankPart::getPartsUpperLimit(), 300);
    EXPECT_EQ(TankPart::getPartIcon("1"), "ccs/UiImages/icon/gaobaoliudan_su.png");
}

TEST_F(ModelsTest, BreakUpAndRestoreReturnsAndPartNames) {
    lineUp(json::array());
    // A part whose first break-up entry is 150, for a merge of two break-ups.
    json row = GameConfigStore::instance().table("partsCfg").get("1");
    // The row is a copy, so part 1 keeps its own first entry of 120 and the merge below can tell
    // the two apart.
    row["break"][0] = 150;
    GameConfigStore::instance().set("partsCfg", "99", row);
    auto& parts = TankPart::instance();
    parts.update({{"info",
                   {{"a", part("1", 1, 0, 100)},
                    {"b", part("99", 1, 0, 50)},
                    {"one", part("1", 1, 0, 1)},
                    {"r", part("3", 5, 2, 300.5)},
                    {"top", part("1", 1, 10)},
                    {"new", part("5", 1, 0, 0)}}}});
    // Breaking up gives back 80 percent of the gold: 100 becomes 80.
    EXPECT_EQ(parts.getPartsBreakItems({"a"}), "1_120_1010|3_80");
    // Equal rewards are merged into one entry: 120 + 150 = 270 of item 1010, and 80 + 40 = 120
    // gold.
    EXPECT_EQ(parts.getPartsBreakItems({"a", "b"}), "1_270_1010|3_120");
    // The share of 1 gold is 0.8 and is paid as 1, not dropped to 0.
    EXPECT_EQ(parts.getPartsBreakItems({"one"}), "1_120_1010|3_1");
    // No gold was spent on this part, so the gold entry is left out instead of being written as 0.
    EXPECT_EQ(parts.getPartsBreakItems({"top"}), "1_49224_1010");
    EXPECT_EQ(parts.getPartsReductionItems({"new"}), "2_1_5");
    EXPECT_EQ(parts.getPartsReductionItems({"a"}), "3_100|2_1_1");
    // Restoring pays the gold in full, 300.5 + 100 = 400.5, given as 401, and hands back each part
    // as a separate entry in the order asked. The 180 of item 1010 comes from r, since a alone
    // gives none.
    EXPECT_EQ(parts.getPartsReductionItems({"r", "a"}), "1_180_1010|3_401|2_1_3|2_1_1");
    EXPECT_EQ(parts.getPartNameWithChange("a"), "parts1");
    EXPECT_EQ(parts.getPartNameWithChange("top"), "parts1+10");
    // An id that is not held gives a placeholder name instead of failing.
    EXPECT_EQ(parts.getPartNameWithChange("none"), "**");
}
