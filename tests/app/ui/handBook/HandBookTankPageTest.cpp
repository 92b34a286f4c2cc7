// The ship catalogue page, its cards and the quality filter: which blueprints each filter lists and in
// what order, the empty grid's message, the card's bonus text and its two looks, relisting on a change of
// the collected count, the card's tap, and the filter panel's one selected box.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/handBook/HandBookCellUi.h"
#include "app/ui/handBook/HandBookFixture.h"
#include "app/ui/handBook/HandBookTankNewUi.h"
#include "app/ui/handBook/HandBookTankSelectUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"

namespace handbook_test {
namespace {

using nlohmann::json;

// These tests show the catalogue page, single cards and the filter panel on the screen-test
// fixture and read the result back from the widgets. Order and quality are compared with the
// paperCfg and tankCfg rows at run time, while the list sizes and the first and last ids are fixed
// numbers, so a change to the blueprint table can call for new numbers here. Cards are also made
// without being shown, because their labels and sprites are filled as soon as they are made. The
// page is driven through changeListView, the panel through taps and its callback.
class HandBookTankPageTest : public HandBookTest {
  protected:
    // Half a second is run so that the first listing is done before a test looks at the page. The
    // test of the loading message shows the page itself, since it needs the moment before that.
    std::shared_ptr<HandBookTankNewUi> page() {
        auto shown = show<HandBookTankNewUi>();
        runFor(0.5);
        return shown;
    }
    // A row without a usable sortId counts as 0 and so belongs at the front of the order.
    static double sortIdOf(const std::string& id) {
        return engine::numberOr(engine::member(paperCfg::get(id), "sortId"), 0);
    }
};

TEST_F(HandBookTankPageTest, EachFilterListsItsBlueprintsInSortOrder) {
    auto shown = page();
    const struct {
        int filter;
        // A count of 0 means that the size is not checked, not that the list must be empty:
        // filters 3 and 5 are tested for order and quality alone.
        std::size_t count;
    } cases[] = {{-1, 84}, {3, 0}, {100, 25}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        shown->changeListView(c.filter);
        const auto& listed = shown->listed();
        EXPECT_EQ(shown->selectType(), c.filter);
        // No frame runs between the change of filter and this check, so the cells must exist as
        // soon as changeListView returns.
        EXPECT_EQ(shown->listView()->cells().size(), listed.size());
        if (c.count) {
            EXPECT_EQ(listed.size(), c.count);
        }
        // Each entry is compared with the one before it, hence the start at 1. Equal sort ids may
        // stand in either order, and a list of none or one passes.
        for (std::size_t i = 1; i < listed.size(); ++i)
            EXPECT_LE(sortIdOf(listed[i - 1]), sortIdOf(listed[i])) << listed[i];
        for (const auto& id : listed) {
            const auto& row = paperCfg::get(id);
            const auto ship = engine::valueText(engine::member(row, "tankId"));
            const auto quality = engine::wholeOr(engine::member(row, "quality"), 0, "quality");
            // Filter 100 goes by the ship's ifspecial value, the other filters by the blueprint's
            // quality, and -1 takes everything. This finds an entry that does not belong but not
            // one that is left out; the fixed counts cover that for -1 and 100.
            EXPECT_TRUE(c.filter == -1 ||
                        (c.filter == 100 ? tankCfg::number(ship, "ifspecial") == 1 : quality == c.filter))
                << id;
        }
    }
    // The loop ended on filter 5, so the full list has to be made again before its ends are
    // checked.
    shown->changeListView(-1);
    EXPECT_EQ(shown->listed().front(), "1");
    EXPECT_EQ(shown->listed().back(), "301");
    // Super ships stand among the others in the list of all ships.
    EXPECT_NE(std::find(shown->listed().begin(), shown->listed().end(), "60"), shown->listed().end());
}

TEST_F(HandBookTankPageTest, TheGridSaysLoadingUntilItsFirstListingAndNoEntriesWhenNothingMatches) {
    auto shown = show<HandBookTankNewUi>();
    ASSERT_NE(shown->listView()->emptyMessageUi(), nullptr);
    // Read straight after show, before this test runs a frame, as the message is replaced later
    // on.
    EXPECT_EQ(shown->listView()->emptyMessageUi()->string(), getlocal("loading"));
    runFor(0.5);
    shown->changeListView(6);
    runFrames(2);
    EXPECT_TRUE(shown->listed().empty());
    EXPECT_EQ(shown->listView()->emptyMessageUi()->string(), getlocal("handbook_noEntries"));
    EXPECT_TRUE(shown->listView()->emptyMessageUi()->isVisible());
    // Going back to a filter with entries shows that the message is hidden again, not just that
    // its text changed.
    shown->changeListView(-1);
    runFrames(2);
    EXPECT_FALSE(shown->listView()->emptyMessageUi()->isVisible());
}

TEST_F(HandBookTankPageTest, TheCardShowsTheBonusScaledByItsFactor) {
    // Effect type 2 is shown in hundredths as a percentage, so the value 50 reads +0.5%. Type 9 of
    // blueprint 1 below is shown as a plain number, +200.
    GameConfigStore::instance().set(
        "paperCfg", "2",
        {{"tankId", "10200"}, {"quality", 5}, {"sortId", 12}, {"effectType", 2}, {"effectValue", 50}});
    EXPECT_EQ(labelText(*BaseUi::make<HandBookCellUi>("2", true), "tankAddLabel"),
              getlocal("tank_add_type_2") + "+0.5%");
    EXPECT_EQ(labelText(*BaseUi::make<HandBookCellUi>("1", true), "tankAddLabel"),
              getlocal("tank_add_type_9") + "+200");
    EXPECT_EQ(labelText(*BaseUi::make<HandBookCellUi>("1", false), "tankNameLabel"), getlocal("tank10100"));
}

TEST_F(HandBookTankPageTest, TheBackgroundFollowsTheShipAndTheTintTheBlueprint) {
    // 60 builds a quality-5 super ship, 1 a plain quality-5 ship, 13 a quality-4 ship.
    const struct {
        const char* paper;
        const char* background;
    } cases[] = {{"60", HandBookCellUi::kQuality5Special},
                 {"1", HandBookCellUi::kQuality5},
                 {"13", HandBookCellUi::kQualityFrame}};
    for (const auto& c : cases) {
        for (bool collected : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.paper << (collected ? " collected" : " not collected"));
            auto card = BaseUi::make<HandBookCellUi>(c.paper, collected);
            auto* background = card->field<engine::Sprite>("qualitySpirte");
            ASSERT_NE(background, nullptr);
            // The sprite reports the converted picture name, so the card's constant goes through
            // the same conversion before they are compared.
            EXPECT_EQ(background->pictureName(), resCfg::pngOrJpg2Webp(c.background));
            EXPECT_EQ(background->isGrey(), !collected);
            EXPECT_EQ(card->field("tankIconSprite")->isGrey(), !collected);
            EXPECT_EQ(card->field("lockSprite")->isVisible(), !collected);
            EXPECT_FALSE(card->field("paintIconSprite")->isVisible());
            const auto name = card->field<engine::Label>("tankNameLabel")->textColor();
            EXPECT_EQ(name, collected ? colour(std::string("colorQuality") +
                                               (c.paper == std::string("13") ? "4" : "5"))
                                      : colour("colorGray"));
            // Only the collected card of a ship below quality 5 gets the blueprint's tint.
            const bool tinted = collected && c.paper == std::string("13");
            // A default Color3B stands for no tint. Of the six combinations just the collected
            // card of 13 may differ from it.
            EXPECT_EQ(background->color() != engine::Color3B{}, tinted);
        }
    }
}

TEST_F(HandBookTankPageTest, ItListsAgainWhenTheCollectedCountChangesAndNotOnASwap) {
    collectShips({"1", "2"});
    auto shown = page();
    shown->changeListView(5);
    // The cell object itself is the marker: a new listing puts another cell in front, while an
    // untouched list keeps this one.
    const auto first = shown->listView()->cells().front();
    // Ship 2 is swapped for ship 3, so the count stays at two and the page has no reason to list
    // again. The third ship further down raises it.
    collectShips({"1", "3"});
    runFrames(2);
    EXPECT_EQ(shown->listView()->cells().front(), first) << "the same count lists nothing again";
    collectShips({"1", "3", "4"});
    runFrames(2);
    EXPECT_NE(shown->listView()->cells().front(), first);
    EXPECT_EQ(shown->selectType(), 5) << "the new listing keeps the filter";
}

TEST_F(HandBookTankPageTest, ACardOpensItsShipTypeCollectedOrNot) {
    for (bool collected : {true, false}) {
        auto card = show<HandBookCellUi>("13", collected);
        card->mainButtonClick();
        auto detail = dialogOf<CampTankDetailDialog>("CampTankDetailDialog");
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->showType(), CampTankDetailDialog::kShipType);
        EXPECT_EQ(detail->typeStr(), "handbook");
        EXPECT_FALSE(detail->isLineup());
        // Closed before the next round, so that dialogOf finds the dialog opened by the second
        // card and not this one.
        detail->close();
        runFrames(2);
    }
}

TEST_F(HandBookTankPageTest, TheFilterPanelKeepsExactlyOneBoxAndHandsBackItsFilter) {
    const char* boxes[] = {"allTankBox",       "fiveStarTankBox", "fourStarTankBox",
                           "threeStarTankBox", "twoStarTankBox",  "oneStarTankBox"};
    // Returns the names of all selected boxes, so comparing with a list of one name proves both
    // which box is on and that no other is.
    auto selected = [&](HandBookTankSelectUi& panel) {
        std::vector<std::string> on;
        for (const char* name : boxes)
            if (panel.field<engine::CheckBox>(name)->isSelected()) on.push_back(name);
        return on;
    };
    std::vector<int> handed;
    auto open = [&](int filter) {
        auto panel =
            BaseUi::make<HandBookTankSelectUi>(filter, [&handed](int chosen) { handed.push_back(chosen); });
        panel->show();
        runFor(0.5);
        return panel;
    };

    auto panel = open(3);
    EXPECT_EQ(selected(*panel), std::vector<std::string>{"threeStarTankBox"});
    ASSERT_TRUE(tap(*panel, "oneStarTankBox"));
    // The second tap falls on a box that is already on. A plain check box would go off here and
    // leave the panel without a choice.
    ASSERT_TRUE(tap(*panel, "oneStarTankBox"));
    EXPECT_EQ(selected(*panel), std::vector<std::string>{"oneStarTankBox"})
        << "a tap on the selected box keeps it";
    ASSERT_TRUE(tap(*panel, "blueButton"));
    EXPECT_TRUE(handed.empty()) << "cancel calls nothing back";

    // A filter that no box stands for is handed back unchanged.
    panel = open(100);
    EXPECT_TRUE(selected(*panel).empty());
    ASSERT_TRUE(tap(*panel, "redButton"));
    panel = open(-1);
    ASSERT_TRUE(tap(*panel, "twoStarTankBox"));
    ASSERT_TRUE(tap(*panel, "allTankBox"));
    ASSERT_TRUE(tap(*panel, "redButton"));
    // The cancelled panel added nothing, 100 came back though no box was on, and of the two taps
    // on the last panel the later one, the box for all ships, decided.
    EXPECT_EQ(handed, (std::vector<int>{100, -1}));
    EXPECT_EQ(panel->parent(), nullptr);
}

}  // namespace
}  // namespace handbook_test
