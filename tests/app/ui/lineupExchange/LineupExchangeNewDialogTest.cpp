// The formation dialog of the fleet screen: the drag swap over the eight cards, the formation panel that
// follows the formation model every frame, and the close bar's callback.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/camp/CampDialog.h"
#include "app/ui/camp/CampShipArrayUi.h"
#include "app/ui/lineupExchange/LineupExchangeFixture.h"
#include "app/ui/lineupExchange/LineupExchangeNewDialog.h"
#include "app/ui/lineupExchange/LineupExchangeUpgradeDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace lineup_test {
namespace {

// Drives the formation dialog with a simulated finger and scripted replies. A press picks a card,
// the release point decides the target, a request goes out, and the ships move only when the reply
// reports success. The formation panel works apart from this: it reads the formation model on
// every frame, so a change made in another dialog shows after one frame. Tests therefore call
// matrix() before opening, and call answer() before they expect moved ships. The last tests cover
// the close bar's callback and the camp that opened the dialog.
class LineupExchangeNewDialogTest : public LineupExchangeTest {
  protected:
    std::shared_ptr<LineupExchangeNewDialog> open(std::function<void()> callback = {}) {
        auto dialog = BaseUi::make<LineupExchangeNewDialog>(std::move(callback));
        dialog->show();
        runFor(1);
        return dialog;
    }
    // An empty position gives an empty optional, so a test can tell "no ship" from any ship id.
    static std::optional<std::string> shipOn(const LineupExchangeNewDialog& dialog, int position) {
        return dialog.card(position)->shipId();
    }
    static std::string text(BaseUi& screen, const std::string& name) {
        return screen.field<engine::Label>(name)->string();
    }
};

TEST_F(LineupExchangeNewDialogTest, DragsSendTheSwapAndOnlyASuccessMovesTheShips) {
    matrix("m1", {{"m1", 1}});
    // The overlap row releases 78 units right of card 1's centre, a point that card 2 covers too,
    // and the request still names 1. The row from card 3 starts on an empty position and the row
    // from 2 to 2 ends where it began; neither sends anything. The refused row repeats the first
    // drag with reply code 1 and must leave 102 and 103 where they were.
    struct Case {
        const char* what;
        int from;                // 0: a press outside every card
        int to;                  // 0: a release outside every card
        engine::Vec2 toOffset;   // from the target card's centre
        const char* sent;        // "" when nothing goes out
        int ret;                 // the reply's code
        const char* shipOnFrom;  // after the reply; null for an empty card
        const char* shipOnTo;
    } cases[] = {
        {"a ship onto an occupied card", 2, 7, {}, "2,7", 0, "103", "102"},
        {"a ship onto an empty card", 7, 8, {}, "7,8", 0, nullptr, "103"},
        {"the same card", 2, 2, {}, "", 0, "102", "102"},
        {"from an empty card", 3, 2, {}, "", 0, nullptr, "102"},
        {"released outside", 2, 0, {}, "", 0, "102", nullptr},
        {"released where cards 1 and 2 overlap", 7, 1, {78, 0}, "7,1", 0, "101", "103"},
        {"refused", 2, 7, {}, "2,7", 1, "102", "103"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An accepted swap in an earlier row moved ships, so every row starts again with 101, 102
        // and 103 on positions 1, 2 and 7.
        fill(fleetWithLineup());
        auto dialog = open();
        // The socket keeps the requests of earlier rows, so only the growth since this point
        // counts.
        const std::size_t before = socket->requests().size();
        const engine::Vec2 from = cardPoint(*dialog, c.from);
        // A target of 0 becomes the panel point (320, 950), which no card's box contains.
        const engine::Vec2 to = c.to ? cardPoint(*dialog, c.to, c.toOffset) : onScene(*dialog, {320, 950});
        drag(from, to);
        EXPECT_EQ(dialog->nowSelectIdx(), 0) << "the pick is cleared at the release";
        EXPECT_FALSE(dialog->field("moveNode")->isVisible());
        // The first character of an empty string is the terminating zero, so a row with "" expects
        // no new request.
        EXPECT_EQ(socket->requests().size(), before + (*c.sent ? 1 : 0));
        if (*c.sent) {
            EXPECT_EQ(sentExchange(), c.sent);
            // The reply has no line-up in it even on success, so the dialog itself must exchange
            // the two ships on its cards.
            answer({}, c.ret);
            EXPECT_EQ(toasts().back(),
                      getlocal(c.ret == 0 ? "camp_lineupexchange_success" : "camp_lineupexchange_fail"));
        }
        const int target = c.to ? c.to : 8;
        // A null in the table is turned into an empty optional first, because a std::string must
        // not be built from a null pointer.
        EXPECT_EQ(shipOn(*dialog, c.from),
                  c.shipOnFrom ? std::optional<std::string>(c.shipOnFrom) : std::nullopt);
        // A release outside has no target card, so there is nothing to compare on that side.
        if (c.to) {
            EXPECT_EQ(shipOn(*dialog, target),
                      c.shipOnTo ? std::optional<std::string>(c.shipOnTo) : std::nullopt);
        }
        dialog->closeNoLead();
        runFor(1);
    }
}

TEST_F(LineupExchangeNewDialogTest, APressLiftsTheShipAndAnEmptiedRearCardShowsTheRearMarker) {
    matrix("m1", {{"m1", 1}});
    auto dialog = open();
    // The copy rests at the card's centre while the finger is down, and follows it on the frame tick.
    finger.down(0, cardPoint(*dialog, 7, {10, 10}));
    EXPECT_EQ(dialog->nowSelectIdx(), 7);
    auto* holder = dialog->field("moveNode");
    EXPECT_TRUE(holder->isVisible());
    const engine::Rect& bound = dialog->lsPosIndex()[6].bound;
    // The finger is 10 units right of the centre, yet the copy starts exactly at the centre; the
    // gap between finger and copy is kept for the whole drag.
    EXPECT_EQ(holder->position().x, bound.origin.x + bound.size.width / 2);
    finger.move(0, cardPoint(*dialog, 7, {60, 10}));
    runFrames(1);
    // The finger went from 10 to 60 units right of the centre, a move of 50, so the copy stands 50
    // from the centre and not 60.
    EXPECT_EQ(holder->position().x, bound.origin.x + bound.size.width / 2 + 50) << "the press offset is kept";

    // The last move was still over card 7 and no frame runs before the lift, so the target 8 comes
    // from the release point itself.
    finger.up(0, cardPoint(*dialog, 8));
    EXPECT_EQ(sentExchange(), "7,8");
    answer();
    // Position 7 has just lost its ship, so its picture becomes the marker. The expected name goes
    // through the same conversion, as the sprite reports the converted picture name.
    auto* marker = dialog->card(7)->field<engine::Sprite>("imgPos");
    EXPECT_EQ(marker->pictureName(), resCfg::pngOrJpg2Webp(CampShipArrayUi::rearRowMarker()));
    // Entry 7 is position 8. The ship's record in the box list must move along with the drawn
    // card, or list and cards would disagree about who stands there.
    EXPECT_EQ(dialog->lsPosIndex()[7].tank["id"], "103");
}

TEST_F(LineupExchangeNewDialogTest, ACancelledTouchASecondQueuedSwapAndALateReplyChangeNothing) {
    matrix("m1", {{"m1", 1}});
    auto dialog = open();
    finger.down(0, cardPoint(*dialog, 2));
    finger.move(0, cardPoint(*dialog, 7));
    // The finger is over card 7, where a normal lift would send "2,7"; a cancel must drop the pick
    // instead.
    finger.cancel(0, cardPoint(*dialog, 7));
    EXPECT_EQ(dialog->nowSelectIdx(), 0);
    EXPECT_TRUE(socket->requests().empty());
    EXPECT_TRUE(dialog->card(2)->field("imgPos")->isVisible()) << "the card shows its ship again";

    dialog->swapShipIndex(2, 7);
    // The first swap is still unanswered, so this one is dropped and not queued: the count stays
    // at 1, and the single reply moves 102 to 7 but leaves 101 on 1.
    dialog->swapShipIndex(1, 8);
    ASSERT_EQ(socket->requests().size(), 1U);
    answer();
    EXPECT_EQ(dialog->card(7)->shipId(), "102");
    EXPECT_EQ(dialog->card(1)->shipId(), "101") << "the dropped request changes nothing";

    // A reply that comes after the dialog closed touches nothing.
    dialog->swapShipIndex(1, 2);
    const std::size_t shown = toasts().size();
    std::weak_ptr<LineupExchangeNewDialog> closed = dialog;
    dialog->closeNoLead();
    // The test gives up its own pointer so that expired() can show that the unanswered request
    // does not keep the dialog alive.
    dialog.reset();
    runFor(1);
    EXPECT_TRUE(closed.expired());
    // The reply arrives with the dialog destroyed, so an unchanged toast count shows that its
    // handler did not run to the end.
    answer();
    EXPECT_EQ(toasts().size(), shown);
}

TEST_F(LineupExchangeNewDialogTest, ThePanelFollowsTheFormationModelEveryFrame) {
    matrix("m1", {{"m1", 3}, {"m4", 1}});
    auto dialog = open();
    EXPECT_EQ(text(*dialog, "formationTextLabel"), getlocal("maintask_name_m1"));
    EXPECT_EQ(text(*dialog, "formationLeveTextLabel"), "3/50");
    EXPECT_EQ(text(*dialog, "formationProperty1Label"), "104");
    // Formation m1 has one property, so the second title and value are hidden; m4 below has two
    // and brings the value back.
    EXPECT_FALSE(dialog->field("formationProperty2Title")->isVisible());
    EXPECT_FALSE(dialog->field("formationProperty2Label")->isVisible());

    ASSERT_TRUE(tap(*dialog, "matrixButton"));
    runFor(1);
    auto upgrade = std::dynamic_pointer_cast<LineupExchangeUpgradeDialog>(BaseDialog::topDialog());
    ASSERT_TRUE(upgrade);
    upgrade->selectFormation("m4");
    ASSERT_TRUE(tap(*upgrade, "enableButton"));
    answer({{"matrix",
             {{"cm", "m4"}, {"info", {{"m1", {{"level", 3}}}, {"m4", {{"level", 1}}}}}, {"star", 0}}}});
    // The reply only changed the model, with cm now m4. One frame is enough for the open panel to
    // go from 104 to 200 and to show the second value, 50.
    runFrames(1);
    EXPECT_EQ(text(*dialog, "formationTextLabel"), getlocal("maintask_name_m4"));
    EXPECT_EQ(text(*dialog, "formationProperty1Label"), "200");
    EXPECT_EQ(text(*dialog, "formationProperty2Label"), "50");
    EXPECT_TRUE(dialog->field("formationProperty2Label")->isVisible());
}

TEST_F(LineupExchangeNewDialogTest, TheCloseBarRunsTheCallbackOnceThenCloses) {
    matrix("m1", {{"m1", 1}});
    int calls = 0;
    bool openWhenCalled = false;
    auto dialog = open([&] {
        ++calls;
        // Looking the dialog up inside the callback records the order: the callback runs while the
        // dialog is still registered, and the closing follows.
        openWhenCalled = BaseDialog::getDialogForName("LineupExchangeNewDialog") != nullptr;
    });
    ASSERT_TRUE(tap(*dialog, "commonDialogFrame1CloseUi.closeButton"));
    runFor(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(openWhenCalled);
    EXPECT_FALSE(BaseDialog::getDialogForName("LineupExchangeNewDialog"));

    // Other closings leave the callback alone.
    auto other = open([&] { ++calls; });
    // close() is called directly here, without the bar's button, so the count must stay at the 1
    // from before.
    other->close();
    runFor(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(LineupExchangeNewDialogTest, TheCampsArrayButtonOpensItAndItsCloseReloadsTheCampsShips) {
    matrix("m1", {{"m1", 1}});
    auto camp = BaseUi::make<CampDialog>();
    camp->show();
    runFor(1);
    ASSERT_TRUE(tap(*camp, "arrayButton"));
    runFor(1);
    auto dialog = std::dynamic_pointer_cast<LineupExchangeNewDialog>(BaseDialog::topDialog());
    ASSERT_TRUE(dialog);
    auto* list = dynamic_cast<ListView*>(find(*camp, "listView"));
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->cells().empty());
    // The first cell's address is kept only to be compared; the cell may be gone after the reload,
    // so it must not be dereferenced.
    const engine::Node* before = list->cells().front().get();
    ASSERT_TRUE(tap(*dialog, "commonDialogFrame1CloseUi.closeButton"));
    runFor(1);
    EXPECT_NE(list->cells().front().get(), before) << "the camp's ship strip was built anew";
}

}  // namespace
}  // namespace lineup_test
