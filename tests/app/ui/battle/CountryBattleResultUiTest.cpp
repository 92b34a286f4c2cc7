// The country battle's result panel: the reward slots, the two sides' lines glued to the centred names, the
// computer defender's name, the panel's own country colours and server data that is short or out of range.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BattleResultsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/ui/battle/CountryBattleResultUi.h"
#include "app/ui/commonDialog/CommonItemCell.h"

namespace battle_results_test {
namespace {

using nlohmann::json;

// Feeds fight reports to the country battle's result panel and reads back its labels, colours and
// reward slots. Each test goes through showFight, which shows the panel first and hands it the
// report afterwards, so the checks see what setReward made of a panel already on screen. The small
// helpers turn the panel's named fields into icon counts, text colours and label edges. Two
// default reports are shared, and tests replace the part they are about, such as a long name, a
// nameless defender or a missing side.
class CountryPanelTest : public BattleResultsTest {
  protected:
    std::shared_ptr<CountryBattleResultUi> showFight(const json& sides, const std::string& reward,
                                                     const json& players) {
        useDisplay({824, 716});
        auto panel = show<CountryBattleResultUi>();
        panel->setReward(sides, reward, 3, true, players);
        return panel;
    }
    static int icons(BaseUi& panel, int slot) {
        return static_cast<int>(panel.field("EquipmentFrame" + std::to_string(slot))->children().size());
    }
    static engine::Color4B colour(BaseUi& panel, const char* name) {
        return panel.field<engine::Label>(name)->textColor();
    }
    // The anchor is a fraction of the width, so an edge is found wherever the label is anchored:
    // at x 100, width 40 and anchor 0.5, left gives 80 and right gives 120.
    static double left(engine::Label& label) {
        return label.position().x - label.anchorPoint().x * label.contentSize().width;
    }
    static double right(engine::Label& label) { return left(label) + label.contentSize().width; }

    // A side is an array read by position: the country first and the loss last. The first side's
    // middle number, 340, is the one the militaryInfo line is expected to show.
    const json sides = json::array({json::array({1, 340, 12}), json::array({2, 90, 30})});
    const json players = json::array({{{"name", "Ann"}}, {{"name", "Bob"}}});
};

TEST_F(CountryPanelTest, RewardPiecesFillTheSlotsLeftToRightAndAFourthIsLeftOut) {
    struct Case {
        std::string reward;
        int slots[3];
    };
    // Pieces are split at the bar, so "3_100|4_5|1_5_1014" is three pieces for three slots. The
    // last case adds a fourth piece and expects the same three slots with one icon each.
    for (const Case& c :
         {Case{"", {0, 0, 0}}, Case{"3_100", {1, 0, 0}}, Case{"3_100|4_5|1_5_1014", {1, 1, 1}},
          Case{"3_100|4_5|1_5_1014|1_2_1010", {1, 1, 1}}}) {
        auto panel = showFight(sides, c.reward, players);
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(icons(*panel, slot), c.slots[slot - 1]) << c.reward << " slot " << slot;
        // Only a filled slot is looked into, because front() on an empty list of children is
        // undefined.
        if (c.slots[0]) {
            auto* cell =
                dynamic_cast<CommonItemCell*>(panel->field("EquipmentFrame1")->children().front().get());
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->anchorPoint(), (engine::Vec2{0.5, 0.5}));
        }
        panel->removeFromParent();
    }
}

TEST_F(CountryPanelTest, EachSideReadsCountryNameAndLossGluedToTheEndsOfItsNameLine) {
    // A long name widens the centred line, so labels set at a fixed distance from its middle would
    // miss the ends measured below.
    const std::string longName = "Admiral of the Very Long Name Fleet";
    auto panel = showFight(sides, "", json::array({{{"name", longName}}, {{"name", "Bob"}}}));
    EXPECT_EQ(text(*panel, "countryName1"), getlocal("Country_1_name"));
    EXPECT_EQ(text(*panel, "font1Label"), getlocal("countryBattleInfo", {longName}));
    // The loss arrives as a positive 12 and is shown negated, with a leading space that keeps it
    // apart from the name it is glued to.
    EXPECT_EQ(text(*panel, "numberToMili1"), " -12");
    EXPECT_EQ(text(*panel, "countryName2"), getlocal("Country_2_name"));
    EXPECT_EQ(text(*panel, "font2Label"), getlocal("countryBattleInfo", {"Bob", -30}));
    EXPECT_EQ(text(*panel, "numberToMil2"), " -30");
    EXPECT_EQ(text(*panel, "militaryInfo"), getlocal("militaryInfoFont", {340}));
    EXPECT_EQ(text(*panel, "aNameLabel"), longName);
    EXPECT_EQ(text(*panel, "bNameLabel"), "Bob");
    EXPECT_EQ(colour(*panel, "countryName1"), (engine::Color4B{42, 144, 255, 255}));
    EXPECT_EQ(colour(*panel, "countryName2"), (engine::Color4B{227, 35, 20, 255}));
    EXPECT_EQ(colour(*panel, "numberToMili1"), (engine::Color4B{227, 35, 20, 255}));
    for (const char* name : {"aNameLabel", "font1Label", "countryName2"})
        EXPECT_EQ(panel->field<engine::Label>(name)->fontName(), getFont(1)) << name;

    // The two loss fields are spelled differently, numberToMili1 and numberToMil2, so the names
    // are listed in full and not built from a side number.
    for (auto [country, line, loss] : {std::tuple{"countryName1", "font1Label", "numberToMili1"},
                                       std::tuple{"countryName2", "font2Label", "numberToMil2"}}) {
        auto* name = panel->field<engine::Label>(line);
        EXPECT_DOUBLE_EQ(right(*panel->field<engine::Label>(country)), left(*name)) << line;
        EXPECT_DOUBLE_EQ(left(*panel->field<engine::Label>(loss)), right(*name)) << line;
    }
}

TEST_F(CountryPanelTest, AComputerDefenderIsNamedByItsNumberAndCountryZeroIsWhite) {
    // The defender's record has an id and no name, which is what makes the panel fall back to the
    // text countryNpc_7.
    auto panel = showFight(json::array({json::array({0, 10, 1}), json::array({3, 0, 4})}), "",
                           json::array({{{"name", "Ann"}}, {{"id", 7}}}));
    EXPECT_EQ(text(*panel, "font2Label"), getlocal("countryBattleInfo", {getlocal("countryNpc_7"), -4}));
    EXPECT_EQ(text(*panel, "bNameLabel"), getlocal("countryNpc_7"));
    EXPECT_EQ(text(*panel, "countryName1"), getlocal("Country_0_name"));
    EXPECT_EQ(colour(*panel, "countryName1"), (engine::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(colour(*panel, "countryName2"), (engine::Color4B{255, 210, 0, 255}));
}

TEST_F(CountryPanelTest, ShortOrOutOfRangeSidesShowEmptyTextsAndALogLine) {
    // One report covers several faults: country 9 has no colour of its own and falls back to
    // white, the second side is absent, and the player list is empty.
    auto panel = showFight(json::array({json::array({9, 1, 2})}), "", json::array());
    EXPECT_EQ(colour(*panel, "countryName1"), (engine::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(text(*panel, "countryName2"), "");
    EXPECT_EQ(text(*panel, "bNameLabel"), "");
    EXPECT_EQ(text(*panel, "numberToMil2"), "");
    EXPECT_TRUE(loggedLineWith("fewer than two sides"));
    EXPECT_TRUE(loggedLineWith("country 9 outside 0-3"));
}

}  // namespace
}  // namespace battle_results_test
