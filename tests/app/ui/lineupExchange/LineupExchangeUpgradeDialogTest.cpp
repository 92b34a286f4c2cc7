// The formation upgrade: the opening jump of the row, the selected formation's panel (values, gains,
// costs and their colours, the buttons), the client's refusals in their order, and the two commands'
// replies.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Player.h"
#include "app/ui/lineupExchange/LineupExchangeAchievementDialog.h"
#include "app/ui/lineupExchange/LineupExchangeFixture.h"
#include "app/ui/lineupExchange/LineupExchangeUpgradeDialog.h"
#include "app/ui/lineupExchange/LineupExchangeUpgradeLeftCellUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace lineup_test {
namespace {

// Fills player, storage and formation records, opens the upgrade dialog and checks what its panel
// shows and how its two commands end. The panel describes the selected formation, which is the
// current one at opening and changes with selectFormation(). Level, gold and manuals decide
// whether an upgrade request goes out, and the reply then redraws the panel and raises a toast.
// Records must be filled before open(), and open() waits one second, which is long enough for the
// row's opening jump to be over.
class LineupExchangeUpgradeDialogTest : public LineupExchangeTest {
  protected:
    std::shared_ptr<LineupExchangeUpgradeDialog> open() {
        auto dialog = BaseUi::make<LineupExchangeUpgradeDialog>();
        dialog->show();
        runFor(1);
        return dialog;
    }
    static std::string text(BaseUi& screen, const std::string& name) {
        return screen.field<engine::Label>(name)->string();
    }
    static engine::Color4B colourOf(BaseUi& screen, const std::string& name) {
        return screen.field<engine::Label>(name)->textColor();
    }
    // The configured colour has no alpha, so 255 is added to match a label's colour. A name that
    // is not configured gives a default Color4B.
    static engine::Color4B named(const char* name) {
        auto rgb = commonCfg::instance().colour(name);
        return rgb ? engine::Color4B{rgb->r, rgb->g, rgb->b, 255} : engine::Color4B{};
    }
    static bool enabled(BaseUi& screen, const std::string& name) {
        return screen.field<engine::Button>(name)->isEnabled();
    }
    // The manuals are kept in storage as item 1261; this is the count that the cost label shows
    // and that an upgrade is checked against.
    static void player(long long level, long long gold, long long manuals) {
        fill({{"user", {{"uid", 7}, {"level", level}, {"gold", gold}, {"tutorial", 10}}},
              {"storage", {{"info", {{"1261", manuals}}}}}});
    }
};

TEST_F(LineupExchangeUpgradeDialogTest, TheRowJumpsToTheCurrentFormationAfterAMoment) {
    for (const char* key : {"m1", "m2", "m3", "m4", "m5", "m6"}) {
        SCOPED_TRACE(key);
        matrix(key, {{key, 1}});
        auto dialog = BaseUi::make<LineupExchangeUpgradeDialog>();
        // The dialog is shown by hand here, because open() would let a full second pass and the
        // jump would be over before the start position could be read.
        dialog->show();
        auto* list = dialog->listView();
        ASSERT_NE(list, nullptr);
        const double start = list->innerContainerPosition().x;
        // Two steps of 0.2 s stand on either side of the 0.3 s delay: the row must be still at 0.2
        // and must have jumped at 0.4.
        runFor(0.2);
        EXPECT_EQ(list->innerContainerPosition().x, start) << "not before 0.3 s";
        runFor(0.2);
        // The range is how far the content is wider than the view. The content moves left, so its
        // x is negative: with a range of 300, an x of -99 would be 33 percent.
        const double range = list->innerContainerSize().width - list->contentSize().width;
        ASSERT_GT(range, 0);
        EXPECT_NEAR(-list->innerContainerPosition().x / range * 100,
                    LineupExchangeUpgradeDialog::jumpPercent(key), 0.01);
        EXPECT_EQ(dialog->formationType(), key);
        runFor(1);
        auto* cell = dialog->cellFor(key);
        ASSERT_NE(cell, nullptr) << "the selected row is built once it is in view";
        EXPECT_TRUE(cell->field("selectedImage")->isVisible());
        EXPECT_TRUE(cell->field("enableSprite")->isVisible());
        dialog->closeNoLead();
        runFor(1);
    }
    // The loop compares the row only with jumpPercent() itself, so two fixed values pin the
    // function down as well.
    EXPECT_EQ(LineupExchangeUpgradeDialog::jumpPercent("m3"), 33);
    EXPECT_EQ(LineupExchangeUpgradeDialog::jumpPercent("m4"), 66);
}

TEST_F(LineupExchangeUpgradeDialogTest, ThePanelShowsValuesGainsCostsAndButtonsOfTheSelectedFormation) {
    // Gold and manuals cover the next level of m1, so its upgrade button can be on.
    player(55, 2'000'000, 20);
    matrix("m1", {{"m1", 3}, {"m4", 1}});
    auto dialog = open();
    EXPECT_EQ(text(*dialog, "level1Label"), "3/50");
    EXPECT_EQ(text(*dialog, "attrAdd1Label"), "104");
    EXPECT_EQ(text(*dialog, "attrAddNext1Label"), "+42");
    EXPECT_FALSE(dialog->field("attrAddTitle2Label")->isVisible());
    EXPECT_FALSE(dialog->field("attrAddNext2Label")->isVisible());
    EXPECT_FALSE(enabled(*dialog, "enableButton")) << "the current formation";
    EXPECT_TRUE(enabled(*dialog, "upgradeButton"));
    // The record has no star steps reached, hence 0 of 10.
    EXPECT_EQ(text(*dialog, "AchievementNameLabel"), "0/10");

    dialog->selectFormation("m4");
    EXPECT_EQ(text(*dialog, "attrAdd1Label"), "200");
    EXPECT_EQ(text(*dialog, "attrAddNext1Label"), "+114");
    EXPECT_EQ(text(*dialog, "attrAdd2Label"), "50");
    EXPECT_EQ(text(*dialog, "attrAddNext2Label"), "+23");
    EXPECT_TRUE(enabled(*dialog, "enableButton")) << "unlocked and not the current one";

    // Formation m6 is missing from the record, so it is locked. The panel then previews level 1
    // with its values and its price, hides the gains, greys the picture and turns both buttons
    // off.
    dialog->selectFormation("m6");
    EXPECT_EQ(text(*dialog, "level1Label"), "1/50");
    EXPECT_EQ(text(*dialog, "attrAdd1Label"), "60");
    EXPECT_EQ(text(*dialog, "attrAdd2Label"), "60");
    EXPECT_FALSE(dialog->field("attrAddNext1Label")->isVisible());
    EXPECT_FALSE(dialog->field("attrAddNext2Label")->isVisible());
    // The count held comes first and the count needed second: 20 manuals in storage, 6 asked for.
    EXPECT_EQ(text(*dialog, "shouCeNumberlab"), "20/6");
    EXPECT_EQ(text(*dialog, "jinBiNumberlab"), "1250" + getlocal("gold"));
    EXPECT_TRUE(dialog->field("lineupExchangeSprite")->isGrey());
    EXPECT_FALSE(enabled(*dialog, "enableButton"));
    EXPECT_FALSE(enabled(*dialog, "upgradeButton"));
    // The description is not a field of the layout but a child found by name, so it needs a cast
    // and a null check. A locked formation uses its own text key, with "no_" in it.
    auto* description =
        dynamic_cast<RichTextNode*>(dialog->field("attributionPanel")->getChildByName("labelDesc"));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->text(), getlocal("maintask_description_no_m6"));
}

TEST_F(LineupExchangeUpgradeDialogTest, TheLastLevelCostsThenShowsTheTopLevel) {
    // These are exactly the gold and manuals that the step from 49 to 50 costs, so the test also
    // shows that an exact amount counts as enough.
    player(55, 12'735'220, 128);
    matrix("m4", {{"m4", 49}});
    auto dialog = open();
    EXPECT_EQ(text(*dialog, "shouCeNumberlab"), "128/128");
    EXPECT_EQ(colourOf(*dialog, "shouCeNumberlab"), (engine::Color4B{0, 255, 0, 255}));
    EXPECT_EQ(text(*dialog, "jinBiNumberlab"), "12735220" + getlocal("gold"));
    EXPECT_EQ(colourOf(*dialog, "jinBiNumberlab"), named("colorQuality5"));

    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    EXPECT_EQ(lastRequest()["cmd"], "matrix.upgrade");
    EXPECT_EQ(lastRequest()["params"]["mark"], "m4");
    // The reply brings m4 to the top level and empties the storage, and the open panel must redraw
    // from both.
    answer({{"matrix", {{"cm", "m4"}, {"info", {{"m4", {{"level", 50}}}}}, {"star", 0}}},
            {"storage", {{"info", json::object()}}}});
    EXPECT_EQ(toasts().back(), getlocal("maintask_upgrade_success"));
    EXPECT_EQ(text(*dialog, "level1Label"), "50/50");
    EXPECT_EQ(text(*dialog, "attrAddNext1Label"), "Max");
    EXPECT_EQ(text(*dialog, "attrAddNext2Label"), "Max");
    // At level 50 there is no next price: the manuals show dashes, the gold label keeps only its
    // unit word, both turn red and the button goes off.
    EXPECT_EQ(text(*dialog, "shouCeNumberlab"), "--");
    EXPECT_EQ(text(*dialog, "jinBiNumberlab"), getlocal("gold"));
    EXPECT_EQ(colourOf(*dialog, "shouCeNumberlab"), named("colorRed"));
    EXPECT_EQ(colourOf(*dialog, "jinBiNumberlab"), named("colorRed"));
    EXPECT_FALSE(enabled(*dialog, "upgradeButton"));
}

TEST_F(LineupExchangeUpgradeDialogTest, UpgradeRefusalsComeInOrderAfterTheTutorialStep) {
    // m3 at level 5: level 6 costs 12 manuals and 19840 gold.
    struct Case {
        const char* what;
        // The rows stand on either side of each limit: level 29 is refused and 30 passes, 11
        // manuals are refused and 12 pass, 19839 gold is refused and 19840 passes. The last row
        // lacks both and gets the manuals' message, so manuals are checked before gold.
        long long level, gold, manuals;
        const char* refusal;  // null: the request goes
    } cases[] = {
        {"below the upgrade level", 29, 1'000'000, 100, "maintask_upgrade_open"},
        {"at the upgrade level", 30, 1'000'000, 100, nullptr},
        {"manuals exact", 55, 1'000'000, 12, nullptr},
        {"one manual short", 55, 1'000'000, 11, "maintask_manual_insufficient"},
        {"gold exact", 55, 19840, 100, nullptr},
        {"one gold short", 55, 19839, 100, "error_goldNotEnough"},
        {"both short", 55, 19839, 11, "maintask_manual_insufficient"},
    };
    std::vector<std::string> order;
    setNextUserLeadHandler([&] { order.push_back("lead"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player(c.level, c.gold, c.manuals);
        matrix("m3", {{"m3", 5}});
        auto dialog = open();
        const std::size_t before = socket->requests().size();
        // Cleared after opening, so that only a call made by the tap itself can fill it.
        order.clear();
        ASSERT_TRUE(tap(*dialog, "upgradeButton"));
        // The tutorial step must run in the refused rows too, so it cannot depend on the request
        // going out.
        ASSERT_FALSE(order.empty()) << "the tutorial step comes first";
        if (c.refusal) {
            EXPECT_EQ(toasts().back(), getlocal(c.refusal));
            EXPECT_EQ(socket->requests().size(), before);
        } else {
            ASSERT_EQ(socket->requests().size(), before + 1);
            // The request is answered with a refusal so that none is left pending when the next
            // row opens its dialog.
            answer({}, 1);
        }
        dialog->closeNoLead();
        runFor(1);
    }
    // The handler is global and holds a reference to the local vector, so it must be removed
    // before the test returns.
    setNextUserLeadHandler(nullptr);
}

TEST_F(LineupExchangeUpgradeDialogTest, EnableRepliesRedrawOnBothOutcomes) {
    matrix("m1", {{"m1", 3}, {"m2", 1}});
    auto dialog = open();
    dialog->selectFormation("m2");
    ASSERT_TRUE(tap(*dialog, "enableButton"));
    EXPECT_EQ(lastRequest()["params"]["mark"], "m2");
    answer({}, 1);
    EXPECT_EQ(toasts().back(), getlocal("maintask_enable_failure"));
    // A refusal leaves cm at m1, so m2 can still be enabled and the next tap sends the command
    // again.
    EXPECT_TRUE(enabled(*dialog, "enableButton")) << "still not the current one";

    ASSERT_TRUE(tap(*dialog, "enableButton"));
    // The reply makes m2 current and sets star to 7, which must turn the button off and bring the
    // counter to 7/10 without reopening.
    answer({{"matrix",
             {{"cm", "m2"}, {"info", {{"m1", {{"level", 3}}}, {"m2", {{"level", 1}}}}}, {"star", 7}}}});
    EXPECT_EQ(toasts().back(), getlocal("maintask_enable_success"));
    EXPECT_FALSE(enabled(*dialog, "enableButton"));
    EXPECT_EQ(text(*dialog, "AchievementNameLabel"), "7/10");
    runFrames(1);
    auto* active = dialog->cellFor("m2");
    auto* previous = dialog->cellFor("m1");
    // A row that has not been in view has no cell yet, so both pointers are checked before they
    // are used.
    ASSERT_TRUE(active && previous) << "both rows are in view";
    EXPECT_TRUE(active->field("enableSprite")->isVisible()) << "the mark moves within a frame";
    EXPECT_FALSE(previous->field("enableSprite")->isVisible());

    ASSERT_TRUE(tap(*dialog, "achievementButton"));
    runFor(1);
    EXPECT_TRUE(BaseDialog::getDialogForName("LineupExchangeAchievementDialog"));
}

}  // namespace
}  // namespace lineup_test
