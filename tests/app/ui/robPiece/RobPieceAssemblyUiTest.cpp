/*
 * Tests the panel that lays out a part's pieces in slots, by itself and without the dialog around
 * it. Slots are filled from the part's configured pieces and the held record, then the tests step
 * frame by frame through the assembly animation. The isplaying flag links the parts: it is set by
 * play(), cleared at the end, and blocks slot taps in between.
 */
#include <gtest/gtest.h>

#include "RobPieceFixture.h"
#include "app/ui/robPiece/RobPieceAssemblyUi.h"
#include "app/ui/robPiece/RobPiecePieceIconUi.h"
#include "engine/ui/Label.h"

namespace rob_piece_test {
namespace {

using nlohmann::json;

class RobPieceAssemblyUiTest : public RobPieceTest {
  protected:
    // create can give null, so the panel joins the scene only if it was made, and the caller has
    // to assert it. The callback is empty because these tests read the panel's state directly.
    std::shared_ptr<RobPieceAssemblyUi> panel(const std::string& partId, const json& record) {
        auto made = RobPieceAssemblyUi::create(partId, record, [] {});
        if (made) scene->addChild(made);
        runFrames(1);
        return made;
    }
    // Slots are numbered from 1 in the field name. The result is null when the panel has no such
    // slot.
    static RobPiecePieceIconUi* slot(RobPieceAssemblyUi& panel, int n) {
        return dynamic_cast<RobPiecePieceIconUi*>(
            panel.findField("piece" + std::to_string(n) + "_RobPiecePieceIconUi"));
    }
    static std::string countText(RobPiecePieceIconUi& icon) {
        return icon.field<engine::Label>("pieceCountLabel")->string();
    }
};

// The pieces come from the part's configuration, so all four slots exist even with a null record
// or one without counts. A missing count reads as 0 and dims the slot; 1200 is printed in full.
TEST_F(RobPieceAssemblyUiTest, SlotsShowTheRecordsCountsAndDimThePiecesNotHeld) {
    struct Case {
        const char* name;
        json record;
        std::vector<std::string> counts;
    };
    const std::vector<Case> cases = {
        {"some held", {{"num", 1}, {"c", {{"100701", 3}, {"100703", 1200}}}}, {"3", "0", "1200", "0"}},
        {"no record", nullptr, {"0", "0", "0", "0"}},
        {"no counts", {{"num", 1}}, {"0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = panel("7", c.record);
        ASSERT_NE(made, nullptr);
        for (int n = 1; n <= 4; ++n) {
            auto* icon = slot(*made, n);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->pieceId(), "10070" + std::to_string(n));
            EXPECT_EQ(countText(*icon), c.counts[static_cast<std::size_t>(n - 1)]);
            EXPECT_EQ(icon->findField("grayPanel")->isVisible(),
                      c.counts[static_cast<std::size_t>(n - 1)] == "0");
        }
        made->removeFromParent();
    }
}

// Three pieces use a layout of their own, with fixed places. It has no animation to run, so play()
// must leave isplaying false; otherwise taps would stay blocked.
TEST_F(RobPieceAssemblyUiTest, TheThreePiecePanelPlacesItsSlotsAndNeverPlays) {
    part("60", 1, {"106001", "106002", "106003"});
    auto made = panel("60", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->pieceCount(), 3);
    const std::vector<engine::Vec2> places = {{90.6, 292}, {90.6, 73}, {513.4, 73}};
    for (int n = 1; n <= 3; ++n) {
        const engine::Vec2 at = slot(*made, n)->position();
        EXPECT_NEAR(at.x, places[static_cast<std::size_t>(n - 1)].x, 0.01) << n;
        EXPECT_NEAR(at.y, places[static_cast<std::size_t>(n - 1)].y, 0.01) << n;
    }
    made->play();
    EXPECT_FALSE(made->isplaying);
}

TEST_F(RobPieceAssemblyUiTest, TheAssemblyPlaysOnceAndReturnsToTheRestPose) {
    auto made = panel("7", {{"num", 1}, {"c", {{"100701", 1}}}});
    engine::Node* third = slot(*made, 3);
    // Taken before play() so that the end pose is compared with the real starting place.
    const engine::Vec2 rest = third->position();

    made->play();
    runFrames(5);
    EXPECT_TRUE(made->isplaying) << "the empty event at frame 0 changes nothing";
    // 5 + 22 makes frame 27, past the start of slot 3's flight at 23, so it is partly faded.
    // Fifteen more reach frame 42, where the animation is over.
    runFrames(22);
    EXPECT_LT(third->opacity(), 255) << "slot 3 is in flight from frame 23";
    runFrames(15);
    EXPECT_FALSE(made->isplaying);
    EXPECT_EQ(third->opacity(), 255);
    EXPECT_NEAR(third->position().x, rest.x, 0.01);
    EXPECT_NEAR(third->position().y, rest.y, 0.01);
    EXPECT_NEAR(third->scaleX(), 1, 1e-6);
    runFrames(60);
    EXPECT_NEAR(third->position().y, rest.y, 0.01) << "played once, not looping";
}

// The same tap is made twice, during the animation and after it, so only the playing state can
// explain the different result.
TEST_F(RobPieceAssemblyUiTest, ASlotTapOpensThePieceInfoExceptWhileThePanelPlays) {
    auto made = panel("7", nullptr);
    made->play();
    runFrames(2);
    ASSERT_TRUE(tap(*slot(*made, 2), "pieceiconButton"));
    EXPECT_FALSE(isOpen("RobPiecePieceInfoDialog"));
    runFrames(60);
    ASSERT_TRUE(tap(*slot(*made, 2), "pieceiconButton"));
    runFrames(2);
    EXPECT_TRUE(isOpen("RobPiecePieceInfoDialog"));
}

}  // namespace
}  // namespace rob_piece_test
