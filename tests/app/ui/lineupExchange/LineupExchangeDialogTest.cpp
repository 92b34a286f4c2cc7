// The classic line-up swap: the raised cards and their hit boxes, ships without the stand, the sea and its
// sheets, the instructor's message of guide 14 and the two ways back.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/models/Misc.h"
#include "app/models/Setting.h"
#include "app/ui/camp/CampShipArrayUi.h"
#include "app/ui/lineupExchange/LineupExchangeDialog.h"
#include "app/ui/lineupExchange/LineupExchangeFixture.h"
#include "app/ui/lineupExchange/LineupExchangeNewDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace lineup_test {
namespace {

// Opens the classic swap dialog on the camp test scene with a scripted socket and checks its
// boxes, background, guide message and exits. SetUp marks guides 1 to 13 as done, which is the
// state where the instructor's message appears, so the tests about other things raise the flags to
// 15 before opening. open() lets one second pass after show(), and closings are also followed by
// time before their effects are read. Swaps go out as a request and take effect with the reply, so
// a test must call answer() before it looks at moved ships.
class LineupExchangeDialogTest : public LineupExchangeTest {
  protected:
    void SetUp() override {
        LineupExchangeTest::SetUp();
        matrix("m1", {{"m1", 1}});
        guides(13);
    }
    std::shared_ptr<LineupExchangeDialog> open(std::function<void()> callback = {}) {
        auto dialog = BaseUi::make<LineupExchangeDialog>(std::move(callback));
        dialog->show();
        runFor(1);
        return dialog;
    }
    // The guide flags "lead1" to "lead<upTo>", and the extra ones.
    static void guides(int upTo, json extra = json::object()) {
        // The extra flags are merged last, so they can leave a gap: guides(5, {{"lead13", true}})
        // builds lead1 to lead5 plus lead13, with nothing for 6 to 12.
        json flags = json::object();
        for (int guide = 1; guide <= upTo; ++guide)
            flags["lead" + std::to_string(guide)] = true;
        flags.update(extra);
        fill({{"setting", {{"info", {{"guild", flags}}}}}});
    }
};

TEST_F(LineupExchangeDialogTest, CardsAreRaisedWithTheirHitBoxesAndShowShipsWithoutTheStand) {
    guides(15);
    auto dialog = open();
    // Positions count from 1 but lsPosIndex() counts from 0, so position 5 is entry 4.
    for (int position = 1; position <= LineupExchangeBoardDialog::kPositions; ++position) {
        SCOPED_TRACE(position);
        const CampShipArrayUi* card = dialog->card(position);
        EXPECT_EQ(dialog->lsPosIndex()[position - 1].bound.origin, card->position())
            << "boxes follow the raise";
        EXPECT_EQ(dialog->lsPosIndex()[position - 1].bound.size.width, 200);
    }
    // Position 5 stands at the lower left with no card below it.
    const engine::Rect fifth = dialog->lsPosIndex()[4].bound;
    // The top edge itself still counts as a hit, while one unit under the bottom edge gives 0, the
    // answer for no card. The 20 units to the right keep the point clear of the left edge.
    EXPECT_EQ(dialog->checkIsIn({fifth.origin.x + 20, fifth.maxY()}), 5) << "the drawn top edge";
    EXPECT_EQ(dialog->checkIsIn({fifth.origin.x + 20, fifth.origin.y - 1}), 0) << "just below the drawn card";

    EXPECT_FALSE(dialog->card(1)->field("spIcon_Copy")->isVisible()) << "no stand under a ship";
    // The formation dialog is the counter-check: its card 1 shows the same field, so the hidden
    // stand above belongs to the classic dialog and not to the card in general.
    auto swap = BaseUi::make<LineupExchangeNewDialog>(std::function<void()>{});
    swap->show();
    runFor(1);
    EXPECT_TRUE(swap->card(1)->field("spIcon_Copy")->isVisible()) << "the formation dialog shows one";
}

TEST_F(LineupExchangeDialogTest, TheSeaCoversTheScreenAndItsSheetsAreFreedOnLeaving) {
    guides(15);
    resCfg::load("en");
    auto dialog = open();
    // The records come back without their "sheet+ " prefix. A load record may carry more text
    // after the sheet's name, so it is matched by its beginning; the freed records below are
    // compared whole.
    const auto loaded = cache->callsOf("sheet+ ");
    for (const char* sheet : {"ccs/plist/sunny_weather0.plist", "ccs/plist/sunny_weather1.plist"})
        EXPECT_TRUE(std::any_of(loaded.begin(), loaded.end(), [&](const std::string& call) {
            // With a start of 0, rfind can match only at the first character, which makes this a
            // starts-with test.
            return call.rfind(sheet, 0) == 0;
        })) << sheet;
    auto* sea = dialog->frameUi()->field<engine::Sprite>("imgBg");
    ASSERT_TRUE(sea->isVisible());
    EXPECT_EQ(sea->pictureName(), LineupExchangeDialog::kSeaPicture);
    const engine::Size screen = engine::Director::instance().winSize();
    // Size times scale is the drawn size. It may exceed the screen on either axis but must not
    // fall short, or a bare strip would show at the edge.
    EXPECT_GE(sea->contentSize().width * sea->scaleX(), screen.width);
    EXPECT_GE(sea->contentSize().height * sea->scaleY(), screen.height);

    dialog->closeNoLead();
    runFor(1);
    const auto freed = cache->callsOf("sheet- ");
    for (const char* sheet : {"ccs/plist/sunny_weather0.plist", "ccs/plist/sunny_weather1.plist"})
        EXPECT_NE(std::find(freed.begin(), freed.end(), sheet), freed.end()) << sheet;
}

TEST_F(LineupExchangeDialogTest, TheInstructorMessageShowsOnlyWhileGuideFourteenIsNext) {
    // Each row opens the dialog once. The second row shows that the gap from 6 to 12 does not
    // matter as long as 13 is set. The last two rows repeat the flags of the first and change one
    // other value each, so the pending step or the highlight alone holds the message back.
    struct Case {
        const char* what;
        int flagsUpTo;
        json extra;
        int pendingGuide;
        bool highlight;
        bool shown;
    } cases[] = {
        {"flags 1 to 13", 13, json::object(), 100, false, true},
        {"flags 1 to 5 and 13", 5, {{"lead13", true}}, 100, false, true},
        {"flag 14 set", 13, {{"lead14", true}}, 100, false, false},
        {"flag 15 set", 5, {{"lead15", true}}, 100, false, false},
        {"a pending guide step", 13, json::object(), 14, false, false},
        {"a camp highlight", 13, json::object(), 100, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        guides(c.flagsUpTo, c.extra);
        // Misc outlives the dialog, so both values are set in every row; otherwise the 14 or the
        // highlight of one row would leak into the next.
        Misc::instance().setLeadNextTo(c.pendingGuide);
        Misc::instance().setShowLead(c.highlight);
        auto dialog = open();
        EXPECT_EQ(dialog->leadMessage() != nullptr, c.shown);
        dialog->closeNoLead();
        runFor(1);
    }
}

TEST_F(LineupExchangeDialogTest, TheMessageTakesEveryTouchUntilTappedAwayAndMarksTheGuideDone) {
    auto dialog = open();
    ASSERT_NE(dialog->leadMessage(), nullptr);
    // The message takes the drag; its release taps the message away.
    drag(cardPoint(*dialog, 1), cardPoint(*dialog, 6));
    EXPECT_EQ(dialog->nowSelectIdx(), 0);
    EXPECT_EQ(sentExchange(), "") << "no drag under the message";
    // The tapped message is gone only after the following frames, so the check waits for them.
    runFrames(2);
    EXPECT_EQ(dialog->leadMessage(), nullptr);
    EXPECT_FALSE(dialog->kaifangyindaoTrue());
    // The flag is already set here, before answer() delivers the reply to setting.setguild.
    EXPECT_EQ(Setting::instance().getGuild()["lead14"], true);
    ASSERT_FALSE(socket->requests().empty());
    EXPECT_EQ(lastRequest()["cmd"], "setting.setguild");
    EXPECT_EQ(lastRequest()["params"]["gtype"], "lead14");
    answer();
    runFrames(5);
    EXPECT_EQ(dialog->leadMessage(), nullptr) << "once per opening";

    // The same drag as before now reaches the cards, which shows that the message was what stopped
    // it. Position 6 is empty, and an empty target is allowed.
    drag(cardPoint(*dialog, 1), cardPoint(*dialog, 6));
    EXPECT_EQ(sentExchange(), "1,6");
}

TEST_F(LineupExchangeDialogTest, BackAndCloseEachRunTheCallbackOnce) {
    guides(15);
    for (const char* button : {"returnButton", "commonDialogFrame1CloseUi.closeButton"}) {
        SCOPED_TRACE(button);
        // The counter starts anew for each button, so a callback that ran twice would show as 2
        // and not be mistaken for the other button's call.
        int calls = 0;
        auto dialog = open([&] { ++calls; });
        ASSERT_TRUE(tap(*dialog, button));
        runFor(1);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(BaseDialog::getDialogForName("LineupExchangeDialog"));
    }
}

TEST_F(LineupExchangeDialogTest, ASwapMadeHereShowsInTheFormationDialogOnComingBack) {
    guides(15);
    auto swap = BaseUi::make<LineupExchangeNewDialog>(std::function<void()>{});
    swap->show();
    runFor(1);
    // The preview opens the classic dialog on top while the formation dialog stays open beneath
    // it, so both are alive for the rest of the test.
    ASSERT_TRUE(tap(*swap, "previewButton"));
    runFor(1);
    auto classic = std::dynamic_pointer_cast<LineupExchangeDialog>(BaseDialog::topDialog());
    ASSERT_TRUE(classic);
    classic->swapShipIndex(2, 7);
    json lineup = fleetWithLineup()["lineup"];
    // Entries 1 and 6 are positions 2 and 7, so the reply carries ship 102 on 7 and 103 on 2, as
    // the server would after this swap.
    std::swap(lineup["info"][1], lineup["info"][6]);
    answer({{"lineup", lineup}});
    ASSERT_TRUE(tap(*classic, "returnButton"));
    runFor(1);
    // The formation dialog sent nothing itself; its cards must pick up the changed line-up once
    // the classic dialog is gone.
    EXPECT_EQ(swap->card(7)->shipId(), "102");
    EXPECT_EQ(swap->card(2)->shipId(), "103");
}

}  // namespace
}  // namespace lineup_test
