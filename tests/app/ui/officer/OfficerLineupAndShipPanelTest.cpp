/*
 * Covers the dialog that seats an officer on a ship and the ship panel that opens it. fleet()
 * writes two ships and their officers into the models, lineup() opens the dialog for a position,
 * and row() reaches one of its rows. Tapping a row sends officer.addofficer, and the reply decides
 * the rest: a success brings a new line-up, closes the dialog and calls the callback, while a
 * refusal changes nothing. The panel takes its officer, dot and attributes from the models, so it
 * has to follow such a reply without a further call.
 */
#include <functional>

#include "OfficerFixture.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Tank.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "app/ui/officer/OfficerCampUi.h"
#include "app/ui/officer/OfficerLineupCellUi.h"
#include "app/ui/officer/OfficerLineupDialog.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/ui/Button.h"

namespace {

using nlohmann::json;

class LineupTest : public officer_test::OfficerTest {
  protected:
    // Ships "2001" (of `shipType`) on position 1 and "2002" (a class-8 ship of country 3) on position 2,
    // served by `first` and `second` when given; nothing on positions 3 to 8.
    static void fleet(const json& info, const std::string& first = "", const std::string& second = "",
                      const std::string& shipType = "10100") {
        // The officer key is added only for a non-empty id, so a ship without an officer has no
        // such key at all rather than an empty one.
        json one = {{"id", "2001"}, {"leader", true}}, two = {{"id", "2002"}};
        if (!first.empty()) one["officer"] = first;
        if (!second.empty()) two["officer"] = second;
        ModelCenter::instance().fill(
            {{"user", {{"uid", 7}, {"level", 60}, {"gold", 1e7}, {"gem", 100}, {"tutorial", 10}}},
             {"tank",
              {{"info",
                {{"2001", {{"tanktype", shipType}, {"level", 10}}},
                 {"2002", {{"tanktype", "80100"}, {"level", 5}}}}}}},
             {"lineup", {{"info", json::array({one, two, {}, {}, {}, {}, {}, {}})}}},
             {"officer", {{"info", info}, {"pinfo", json::object()}, {"up1", 120}, {"up2", 160}}}});
    }

    // create() gives null for a position without a ship, and that null is passed on to the caller.
    // Otherwise the dialog is shown and has half a second of frames to open before it is returned.
    std::shared_ptr<OfficerLineupDialog> lineup(int position, std::function<void()> done = {}) {
        auto dialog = std::dynamic_pointer_cast<OfficerLineupDialog>(
            OfficerLineupDialog::create(position, std::move(done)));
        if (dialog) dialog->show();
        runFor(0.5);
        return dialog;
    }

    // The row is the first child of the list item. Null means an index past the end, an item
    // without children or another cell type. The list owns the row, so the pointer must not be
    // used after the dialog is gone.
    static OfficerLineupCellUi* row(OfficerLineupDialog& dialog, std::size_t index) {
        const auto& cells = dialog.list()->cells();
        if (index >= cells.size() || cells[index]->children().empty()) return nullptr;
        return dynamic_cast<OfficerLineupCellUi*>(cells[index]->children().front().get());
    }
};

// One officer entry in the server's shape; a `change` of 0 means not yet promoted.
json lv(long long level, long long change = 0) {
    return {{"level", level}, {"change", change}};
}

TEST_F(LineupTest, RowsShowWhereEachOfficerServesAndTheSeatedOneCannotBeChosen) {
    // 3001 sits on the ship being edited, 1001 on the other ship, and 2001 is free, which gives
    // one row for each state. 3001 comes first although 1001 has the higher level, 10 against 5.
    fleet({{"1001", lv(10)}, {"2001", lv(1)}, {"3001", lv(5)}}, "3001", "1001");
    int successes = 0;
    auto dialog = lineup(1, [&] { ++successes; });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->candidates(), (std::vector<std::string>{"3001", "1001", "2001"}));
    EXPECT_EQ(text(*dialog, "officerNumLabel"), getlocal("officer_lineup_count", {3}));
    EXPECT_FALSE(shown(*dialog, "nogenerallabe"));

    auto* seated = row(*dialog, 0);
    auto* elsewhere = row(*dialog, 1);
    auto* free = row(*dialog, 2);
    ASSERT_TRUE(seated && elsewhere && free);
    EXPECT_TRUE(shown(*seated, "selectedImage"));
    EXPECT_FALSE(seated->field<engine::Button>("mainButton")->isEnabled());
    EXPECT_EQ(text(*seated, "belongTo"), Tank::instance().getTankNameWithChange("2001"));
    EXPECT_EQ(text(*elsewhere, "belongTo"), Tank::instance().getTankNameWithChange("2002"));
    EXPECT_TRUE(shown(*elsewhere, "battleImage"));
    EXPECT_FALSE(shown(*elsewhere, "selectedImage"));
    EXPECT_EQ(text(*free, "belongTo"), getlocal("officer_free"));
    EXPECT_FALSE(shown(*free, "battleImage"));
    EXPECT_EQ(text(*free, "gradeLabel"), getlocal("officer_lv", {1}));
    EXPECT_EQ(text(*free, "officialRankLabel"), "(" + getlocal("quality_2") + ")");

    // The result of the tap is ignored because the button is disabled; what counts is that no
    // request goes out.
    tap(*seated, "mainButton");
    EXPECT_TRUE(sent().empty()) << "the seated officer is not sent again";
    ASSERT_TRUE(tap(*free, "mainButton"));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent().back(),
              (json{{"cmd", "officer.addofficer"}, {"params", {{"position", 1}, {"officerId", "2001"}}}}));

    // A non-zero code refuses the request. The callback stays silent and the dialog stays open,
    // and the same row must be usable for the second try below.
    answer(json::object(), 1);
    runFrames(2);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(BaseDialog::getDialogForName("OfficerLineupDialog"), dialog) << "a refusal keeps the dialog";

    ASSERT_TRUE(tap(*free, "mainButton"));
    // The accepted line-up puts 2001 on position 1 and keeps 1001 on position 2. Only now does the
    // callback run, once over both tries, and the 30 frames let the dialog finish closing.
    answer({{"lineup",
             {{"info", json::array({{{"id", "2001"}, {"leader", true}, {"officer", "2001"}},
                                    {{"id", "2002"}, {"officer", "1001"}},
                                    {},
                                    {},
                                    {},
                                    {},
                                    {},
                                    {}})}}}});
    runFrames(30);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(BaseDialog::getDialogForName("OfficerLineupDialog"), nullptr);
}

TEST_F(LineupTest, AnAnswerAfterTheDialogClosedTouchesNothing) {
    fleet({{"2001", lv(1)}});
    int successes = 0;
    auto dialog = lineup(1, [&] { ++successes; });
    // The request has to be on its way before the dialog closes, so that its answer arrives late.
    ASSERT_TRUE(tap(*row(*dialog, 0), "mainButton"));
    dialog->closeNoLead();
    runFrames(30);
    // The test's own reference would keep the dialog alive, and a callback that touches a
    // destroyed dialog would go unnoticed. Dropping it before the answer makes that case real.
    dialog.reset();
    answer({{"lineup",
             {{"info", json::array({{{"id", "2001"}, {"leader", true}, {"officer", "2001"}},
                                    {{"id", "2002"}},
                                    {},
                                    {},
                                    {},
                                    {},
                                    {},
                                    {}})}}}});
    runFrames(2);
    EXPECT_EQ(successes, 0);
}

TEST_F(LineupTest, OnlyAPositionWithAShipGetsADialogAndNoOfficersSaySo) {
    fleet(json::object());
    // Positions count from 1 to 8. Here 0 lies before the first, 3 is an empty slot and 9 lies
    // past the last; all three give null and a log line.
    for (int position : {0, 3, 9}) {
        EXPECT_EQ(OfficerLineupDialog::create(position, {}), nullptr) << position;
        EXPECT_TRUE(loggedLineWith("position " + std::to_string(position) + " holds no ship")) << position;
    }
    // Position 2 holds ship 2002, so the dialog opens even though there is no officer to list, and
    // it shows the message instead of rows.
    auto dialog = lineup(2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->candidates().empty());
    EXPECT_TRUE(shown(*dialog, "nogenerallabe"));
    EXPECT_EQ(text(*dialog, "nogenerallabe"), getlocal("officer_none"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(LineupTest, TheMatchLinesFollowCountryClassAndTheSpecialtyLevels) {
    // Officer 1001: country 1, good at classes 7 and 8, specialties from levels 40 and 80. Ship 10100 is of
    // country 1 and class 1, ship 80100 of country 3 and class 8.
    const std::string open = getlocal("officer_match_open");
    // Line one needs the country and level 40, line two the class and level 80. A mismatch is
    // named before a missing level: ship 10100 at level 39 fails line two on class, although 80 is
    // also not reached. Ship 80100 fails line one on country, but its class 8 matches, so line two
    // asks for level 80 at 79 and opens at 80.
    struct Case {
        const char* ship;
        long long level;
        std::string one, two;
    } cases[] = {
        {"10100", 39, getlocal("officer_match_level", {40}), getlocal("officer_match_class")},
        {"10100", 40, open, getlocal("officer_match_class")},
        {"80100", 79, getlocal("officer_match_country"), getlocal("officer_match_level", {80})},
        {"80100", 80, getlocal("officer_match_country"), open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ship) + " at " + std::to_string(c.level));
        fleet({{"1001", lv(c.level)}}, "", "", c.ship);
        auto dialog = lineup(1);
        auto* cell = row(*dialog, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(*cell, "matchingDegreeOne"), c.one);
        EXPECT_EQ(text(*cell, "matchingDegreeTwo"), c.two);
        const auto lit = officerText::litColour();
        // The lit colour is widened with full alpha so that it can be compared with the label's
        // four-channel colour.
        const engine::Color4B green{lit.r, lit.g, lit.b, 255};
        // Comparing two booleans checks both directions: an open line is green, and a line that is
        // not open is not.
        EXPECT_EQ(colour(*cell, "matchingDegreeOne") == green, c.one == open);
        EXPECT_EQ(colour(*cell, "matchingDegreeTwo") == green, c.two == open);
        EXPECT_EQ(text(*cell, "attributeAdditionOne"), officerText::bonusLine("1001", 1));
        // Closes this case's dialog and lets it finish before the next case opens its own.
        dialog->closeNoLead();
        runFrames(30);
    }
}

TEST_F(LineupTest, AnEmptyShipPanelOffersTheLineupWhoseSuccessShowsTheOfficer) {
    fleet({{"2001", lv(3)}});
    auto panel = show<OfficerCampUi>();
    panel->setPositionIndex(1);
    runFrames(2);
    // Nobody serves on position 1 yet, so the panel offers the line-up button and disables the two
    // buttons that need an officer.
    EXPECT_EQ(panel->head()->officerId(), std::nullopt);
    EXPECT_TRUE(shown(*panel, "lineupButton"));
    EXPECT_FALSE(shown(*panel, "changeButton"));
    EXPECT_FALSE(panel->field<engine::Button>("upgradeButton")->isEnabled());
    EXPECT_FALSE(panel->field<engine::Button>("exchangeButton")->isEnabled());

    ASSERT_TRUE(tap(*panel, "lineupButton"));
    runFor(0.5);
    auto dialog =
        std::dynamic_pointer_cast<OfficerLineupDialog>(BaseDialog::getDialogForName("OfficerLineupDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->positionIndex(), 1);
    ASSERT_TRUE(tap(*row(*dialog, 0), "mainButton"));
    // Ship and officer ids are separate sets that may overlap: in this reply "2001" is both the
    // ship in the slot and the officer seated on it.
    answer({{"lineup",
             {{"info", json::array({{{"id", "2001"}, {"leader", true}, {"officer", "2001"}},
                                    {{"id", "2002"}},
                                    {},
                                    {},
                                    {},
                                    {},
                                    {},
                                    {}})}}}});
    runFrames(30);
    EXPECT_EQ(BaseDialog::getDialogForName("OfficerLineupDialog"), nullptr);
    // The test does not call setPositionIndex() again, so the panel must have taken the new
    // officer over by itself.
    EXPECT_EQ(panel->head()->officerId(), std::optional<std::string>("2001"));
    EXPECT_TRUE(shown(*panel, "changeButton"));
    EXPECT_FALSE(shown(*panel, "lineupButton"));
    EXPECT_TRUE(panel->field<engine::Button>("exchangeButton")->isEnabled());
}

TEST_F(LineupTest, TheShipPanelsDotFollowsTheNextPromotionAndItsAttributesTheRank) {
    // Officer 1001 at level 10: promotions cost 2, then 4 pieces; life is 610 + 9 x 28 before the first
    // promotion and 794 + 9 x 36 after it.
    fleet({{"1001", lv(10, 0)}}, "1001");
    // Fills the officer block alone; the ships and the line-up from fleet() stay, so 1001 keeps
    // serving on position 1.
    auto give = [](long long change, int pieces) {
        ModelCenter::instance().fill(
            {{"officer", {{"info", {{"1001", lv(10, change)}}}, {"pinfo", {{"1001", pieces}}}}}});
    };
    give(0, 2);
    auto panel = show<OfficerCampUi>();
    panel->setPositionIndex(1);
    runFrames(2);
    EXPECT_EQ(text(*panel, "hpTitleLabel"), getlocal("tech_target_t5"));
    // Level 10 adds nine steps to the base: 610 + 9 x 28 = 862.
    EXPECT_EQ(text(*panel, "hpLabel"), "862");
    EXPECT_TRUE(shown(*panel, "officerChangeRedPoint"));
    EXPECT_EQ(text(*panel, "goodAt1Label"), officerText::bonusLine("1001", 1));

    give(1, 2);
    runFrames(2);
    // After the promotion both base and step grow: 794 + 9 x 36 = 1118. The same 2 pieces that lit
    // the dot before now fall short of the 4 needed.
    EXPECT_EQ(text(*panel, "hpLabel"), "1118");
    EXPECT_FALSE(shown(*panel, "officerChangeRedPoint")) << "the next promotion costs 4";
    give(1, 4);
    runFrames(2);
    EXPECT_TRUE(shown(*panel, "officerChangeRedPoint"));

    ASSERT_TRUE(tap(*panel, "changeButton"));
    EXPECT_EQ(BaseDialog::topDialog()->className(), "OfficerNurturanceDialog");
}

}  // namespace
