// The catalogue's bonus panel: the ship, officer and medal rows, sums scaled once, the medal quality
// filter, and the super-ship tab's whole collection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/ui/handBook/HandBookFixture.h"
#include "app/ui/handBook/HandBookTankPropertyUi.h"

namespace handbook_test {
namespace {

using Row = HandBookTankPropertyUi::Row;

// Checks the attribute totals that the bonus panel writes for a collection. A test first hands the
// models its collected ids, then values() shows a panel for one filter and one tab and returns its
// label texts in row order. The returned list counts from 0 while the labels count from 1, so
// index 7 is propertyNumLabel8. zeros() is the baseline from which the officer test changes a
// single row.
class HandBookBonusPanelTest : public HandBookTest {
  protected:
    std::vector<std::string> values(int filter, const std::string& tab) {
        auto panel = show<HandBookTankPropertyUi>(filter, tab);
        std::vector<std::string> shown;
        // A label that does not exist comes back as "<no propertyNumLabelN>", so a missing row
        // cannot pass for an empty one.
        for (int row = 1; row <= HandBookTankPropertyUi::kRows; ++row)
            shown.push_back(labelText(*panel, "propertyNumLabel" + std::to_string(row)));
        panel->removeFromParent();
        return shown;
    }
    static std::vector<std::string> zeros() {
        // Rows 1 to 8 are percentages, rows 9 to 14 plain amounts.
        std::vector<std::string> rows(8, "+ 0%");
        rows.resize(14, "+ 0");
        return rows;
    }
};

TEST_F(HandBookBonusPanelTest, NothingCollectedReadsZeroOnEveryRow) {
    EXPECT_EQ(values(-1, "tabTankButton"), zeros());
    EXPECT_EQ(values(-1, "tabheroButton"), zeros());
    std::vector<std::string> medal(5, "+ 0");
    // Medals fill five rows only; the other nine labels still exist but must be blank.
    medal.resize(14, "");
    EXPECT_EQ(values(-1, "tabMedalButton"), medal);
    auto panel = show<HandBookTankPropertyUi>(-1, "tabMedalButton");
    EXPECT_EQ(labelText(*panel, "propertyLabel1"), getlocal("tank_add_type_1"));
    EXPECT_EQ(labelText(*panel, "propertyLabel5"), getlocal("tank_add_type_9"));
    EXPECT_EQ(labelText(*panel, "propertyLabel6"), "");
    EXPECT_EQ(labelText(*panel, "titelLabel"), getlocal("handbook_property"));
}

TEST_F(HandBookBonusPanelTest, OfficerAmountsAreSummedBeforeTheyAreScaled) {
    collectOfficers({"5006"});
    auto rows = zeros();
    rows[6] = "+ 1%";
    EXPECT_EQ(values(-1, "tabheroButton"), rows);
    collectOfficers({"5006", "5027"});
    rows[6] = "+ 2%";
    EXPECT_EQ(values(3, "tabheroButton"), rows) << "the officer panel takes no filter";
    // Type 17 lands in row 7, and the raw sum 20 is divided by ten: 20 becomes 2%.
    EXPECT_EQ(HandBookTankPropertyUi::attributeRows({{17, 20}})[6],
              (Row{getlocal("tank_add_type_17"), "+ 2%"}));
}

TEST_F(HandBookBonusPanelTest, ShipRowsFollowTheQualityAndTheSuperShipTabShowsEveryShip) {
    // 1: quality 5, HP 200; 13: quality 4, gun attack 40; 60: the quality-5 super ship, blast defence 12.
    collectShips({"1", "13", "60"});
    const auto all = values(-1, "tabTankButton");
    EXPECT_EQ(all[13], "+ 200");
    EXPECT_EQ(all[10], "+ 40");
    EXPECT_EQ(all[11], "+ 12");
    // No ship here has quality 100, so equal totals show that this tab ignores the filter.
    EXPECT_EQ(values(100, "tabSuperTankButton"), all);
    const auto four = values(4, "tabTankButton");
    EXPECT_EQ(four[13], "+ 0");
    EXPECT_EQ(four[10], "+ 40");
}

TEST_F(HandBookBonusPanelTest, RowEightIsAPerCentRow) {
    // Replaces paper 2 with a known bonus before it is collected: type 19 with raw value 15 must
    // read 1.5%, keeping the fraction.
    GameConfigStore::instance().set(
        "paperCfg", "2",
        {{"tankId", "10200"}, {"quality", 5}, {"sortId", 12}, {"effectType", 19}, {"effectValue", 15}});
    collectShips({"2"});
    EXPECT_EQ(values(-1, "tabTankButton")[7], "+ 1.5%");
}

TEST_F(HandBookBonusPanelTest, TheMedalPanelSumsTheCollectedMedalsOfTheFilteredQuality) {
    // 50101: quality 5, attack 25; 20101: quality 2.
    collectMedals({"50101", "20101"});
    const auto all = values(-1, "tabMedalButton");
    const auto five = values(5, "tabMedalButton");
    EXPECT_EQ(five[0], "+ 25");
    EXPECT_EQ(all[0], "+ 33") << "all qualities add 20101's 8 too";
    EXPECT_EQ(values(3, "tabMedalButton")[0], "+ 0");
}

}  // namespace
}  // namespace handbook_test
