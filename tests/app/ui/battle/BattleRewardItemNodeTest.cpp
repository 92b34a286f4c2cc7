// The battle reward card: what each kind of reward shows, the entrance's events, the empty card's jump to
// its end, and the tap's detail box.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "BattleResultsFixture.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/battle/BattleRewardItemNode.h"
#include "engine/scene/Sprite.h"

namespace battle_results_test {
namespace {

// Covers the battle reward card from its reward string to what it shows, plays and opens. A table
// of cases states which parts each kind of reward makes visible, and one parameterised test builds
// a card for each and compares it with the record parseReward gives. The other tests play the
// entrance with the event recorder attached, tap the card at a paused frame, and damage a ship's
// configuration before building its card. A card without a reward stays a valid screen, but with
// its contents hidden.
struct CardCase {
    const char* label;
    std::optional<std::string> reward;
    bool empty;
    bool count;
    bool classLabel;
    bool pieceMarker;
    std::string flag;  // the picture shown; empty: no flag shown
};

class CardByType : public BattleResultsTest, public testing::WithParamInterface<CardCase> {};

TEST_P(CardByType, ShowsWhatItsKindOfRewardShows) {
    const CardCase& c = GetParam();
    useDisplay({150, 150});
    auto card = show<BattleRewardItemNode>(c.reward);
    EXPECT_EQ(card->isEmpty(), c.empty);
    EXPECT_EQ(card->contentSize(), (engine::Size{150, 150}));
    // The picture and the title are the parts every filled card shows and an empty one hides; the
    // rest depends on the kind.
    EXPECT_EQ(shown(*card, "itemImage"), !c.empty);
    EXPECT_EQ(shown(*card, "desLabel"), !c.empty);
    EXPECT_EQ(shown(*card, "numLabel"), c.count);
    EXPECT_EQ(shown(*card, "tankTypeSprite"), c.classLabel);
    EXPECT_EQ(shown(*card, "partsSprite"), c.pieceMarker);
    EXPECT_FALSE(shown(*card, "fragmentSprite"));
    auto* flag = card->field<engine::Sprite>("flagSprite");
    EXPECT_EQ(flag->isVisible(), !c.flag.empty());
    if (!c.flag.empty()) {
        EXPECT_EQ(flag->pictureName(), c.flag);
    }
    // An empty card has no record to compare with, and in the "none" case reading the optional
    // reward would be undefined behaviour.
    if (c.empty) return;
    const RewardRecord record = parseReward(*c.reward).front();
    EXPECT_EQ(text(*card, "desLabel"), record.title);
    // The title is written to two labels, which must stay the same.
    EXPECT_EQ(text(*card, "desLabel02"), record.title);
    if (c.count) {
        EXPECT_EQ(text(*card, "numLabel"), std::to_string(record.count.value_or(0)));
    }
    auto* icon = card->field("itemImage");
    // Ships and blueprint pieces are placed by a reference point instead of being fitted. The
    // blueprint piece 7_3_1 is expected at the same spot as ship 10100.
    if (c.classLabel) {
        // Ship 10100's reference point (88, 30) comes to lie at (10, 35) of the icon window.
        EXPECT_EQ(icon->anchorPoint(), (engine::Vec2{0, 0}));
        // Works out to (-78, 5): the picture starts left of the window so that its reference point
        // falls inside.
        EXPECT_EQ(icon->position(), (engine::Vec2{10 - 88, 35 - 30}));
        // Skips the check when the icon has no width, as there is then nothing to scale.
        EXPECT_DOUBLE_EQ(icon->scaleX(), 1);
    } else if (icon->contentSize().width > 0) {
        // Other pictures are scaled until their shown width equals that of the quality frame.
        EXPECT_DOUBLE_EQ(icon->scaleX() * icon->contentSize().width,
                         card->field("qualitySprite")->contentSize().width);
    }
}

const std::string kFlag = "ccs/UiImages/common/common_img_guoqi";
// A reward reads as kind, count and, for some kinds, id: 10_2_100603 is two of piece 100603. Kinds
// 3, 4 and 16 show no count on the card. The part ids test the edges of the flag ranges: 20 has
// flag 07, 21 to 40 flag 01, 41 to 60 flag 02, and 61 none. The labels become test names, which
// GoogleTest limits to letters, digits and underscores, hence minusOne.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CardByType,
    testing::Values(CardCase{"none", std::nullopt, true, false, false, false, ""},
                    CardCase{"minusOne", "-1_0", true, false, false, false, ""},
                    CardCase{"gold", "3_15000", false, false, false, false, ""},
                    CardCase{"gems", "4_300", false, false, false, false, ""},
                    CardCase{"kind16", "16_20", false, false, false, false, ""},
                    CardCase{"ship", "26_1_10100", false, true, true, false, ""},
                    CardCase{"blueprintPiece", "7_3_1", false, true, true, false, ""},
                    CardCase{"partPiece", "10_2_100603", false, true, false, true, ""},
                    CardCase{"part20", "2_1_20", false, true, false, false, kFlag + "07.webp"},
                    CardCase{"part21", "2_1_21", false, true, false, false, kFlag + "01.webp"},
                    CardCase{"part40", "2_1_40", false, true, false, false, kFlag + "01.webp"},
                    CardCase{"part41", "2_1_41", false, true, false, false, kFlag + "02.webp"},
                    CardCase{"part60", "2_1_60", false, true, false, false, kFlag + "02.webp"},
                    CardCase{"part61", "2_1_61", false, true, false, false, ""},
                    CardCase{"item", "1_5_1014", false, true, false, false, ""}),
    [](const testing::TestParamInfo<CardCase>& info) { return std::string(info.param.label); });

TEST_F(BattleResultsTest, CardPlayedOnceReportsEachEventOnceAtItsFrame) {
    useDisplay({150, 150});
    auto card = show<BattleRewardItemNode>(std::string("1_5_1014"));
    auto& heard = listen(*card);
    // Restarts from frame 0 with the recorder already in place, and without looping, so that each
    // event can come only once.
    card->playCCSAction(0, std::nullopt, false);
    runFrames(120);
    // These two stop the test on failure, because front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(count(heard, "startNext"), 1);
    ASSERT_EQ(count(heard, "actionEnd"), 1);
    EXPECT_EQ(heard.front().name, "startNext");
    EXPECT_EQ(heard.front().frame, BattleRewardItemNode::kStartNextFrame);
    // The last event recorded must be the end, so nothing may follow actionEnd.
    EXPECT_EQ(heard.back().frame, BattleRewardItemNode::kActionEndFrame);
    // The end state: the body at its size, the glow gone.
    EXPECT_DOUBLE_EQ(card->field("qualityBgSprite")->scaleX(), 1);
    EXPECT_EQ(card->field("frame1")->opacity(), 0);
}

TEST_F(BattleResultsTest, EmptyCardPlayedFromItsLastFrameEndsAtOnce) {
    useDisplay({150, 150});
    auto card = show<BattleRewardItemNode>();
    auto& heard = listen(*card);
    // Halts any playback already under way, so that only the short run below can raise events.
    card->stopCCSAction();
    const int end = card->animation()->duration();
    // Plays just the last frame. That raises actionEnd but skips the frame of startNext, so
    // whoever plays an empty card this way must not wait for startNext.
    card->playCCSAction(end - 1, end, false);
    runFrames(2);
    EXPECT_EQ(count(heard, "actionEnd"), 1);
    EXPECT_EQ(count(heard, "startNext"), 0);
}

TEST_F(BattleResultsTest, CardTapOpensTheDetailBoxAndAnEmptyCardIgnoresIt) {
    useDisplay({640, 960});
    auto empty = show<BattleRewardItemNode>(std::string("-1_0"));
    empty->animation()->gotoFrameAndPause(45);
    // The tap does reach the button; the empty card receives it and opens nothing.
    ASSERT_TRUE(tap(*empty, "mainIconBtn"));
    EXPECT_EQ(BaseDialog::getDialogForName("CommonMsgBoxDialog"), nullptr);

    auto card = show<BattleRewardItemNode>(std::string("1_5_1014"));
    // Pausing at a fixed frame keeps the entrance from moving the button while it is tapped.
    card->animation()->gotoFrameAndPause(45);
    ASSERT_TRUE(tap(*card, "mainIconBtn"));
    auto box = BaseDialog::getDialogForName("CommonMsgBoxDialog");
    ASSERT_NE(box, nullptr);
    // The box must also contain the reward's item node, not just open.
    EXPECT_NE(seekNodeByName(box.get(), "itemNode"), nullptr);
}

TEST_F(BattleResultsTest, AShipWithoutItsClipPointsKeepsItsPictureCentredAtItsSize) {
    // This is a copy, so the shortened list takes effect only through set(), which has to come
    // before the card is built.
    nlohmann::json row = tankCfg::get("10100");
    row["posList"] = {1, 2, 3, 4};
    GameConfigStore::instance().set("tankCfg", "10100", row);
    useDisplay({150, 150});
    auto card = show<BattleRewardItemNode>(std::string("26_1_10100"));
    auto* icon = card->field("itemImage");
    // Without a usable reference point the card falls back to centring, in contrast to the corner
    // anchor (0, 0) of a ship with complete data.
    EXPECT_EQ(icon->anchorPoint(), (engine::Vec2{0.5, 0.5}));
    EXPECT_EQ(icon->position(), (engine::Vec2{45, 45}));
    EXPECT_DOUBLE_EQ(icon->scaleX(), 1);
    // The fallback is logged with the ship's id, so the faulty row can be found.
    EXPECT_TRUE(loggedLineWith("no posList for ship 10100"));
}

}  // namespace
}  // namespace battle_results_test
