// The ready-made contents of the message boxes (the explanation panel, the item detail), the text bubble
// with its countdown, and the exit summary.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "CommonDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Arena.h"
#include "app/models/CommandCenter.h"
#include "app/models/Expendition.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonCountDownDialog.h"
#include "app/ui/commonDialog/CommonEscDialog.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/event/MothSignMsgBoxContentUi.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/FreshProcess.h"

namespace shared_layouts_test {
namespace {

using nlohmann::json;

// Checks panels and the bubble by building them from parameters or filled models and reading their
// labels, sizes and positions. The two helpers make bubbles, a timed one and a wrapped text, and
// the fixture moves clock and frames together so that timers see time pass. The exit summary takes
// its numbers from shared model singletons, so these must be filled before it is built. Expected
// texts are made with the same localizing and time formatting functions that the rest of the app
// offers, which keeps the tests free of fixed wording.
std::shared_ptr<CommonCountDownDialog> countdown(double time, double delay = 1, std::string desc = "") {
    CommonCountDownDialog::Params params;
    params.time = time;
    params.delay = delay;
    params.desc = std::move(desc);
    return CommonCountDownDialog::create(std::move(params));
}

// Type 2 is the bubble that shows a text without counting. A width and height of 0 leave the text
// unwrapped.
std::shared_ptr<CommonCountDownDialog> wrappedText(std::string desc, double width, double height) {
    CommonCountDownDialog::Params params;
    params.type = 2;
    params.desc = std::move(desc);
    params.width = width;
    params.height = height;
    return CommonCountDownDialog::create(std::move(params));
}

class ContentsTest : public CommonDialogsTest {
  protected:
    // The device clock moves on, then the frames of that time run, and one more so that a timer due at
    // its end has fired.
    void runClocked(double seconds) {
        // The clock has to move before the frames run: a timer firing in those frames reads the
        // time left from the clock and would otherwise find it unchanged.
        testing_support::fakes().clock->advance(seconds);
        runFor(seconds);
        runFrames(1);
    }
    std::string labelText(BaseUi& ui, const char* name) { return ui.field<engine::Label>(name)->string(); }
    // Gives the text of the rich node attached to a label, or "(plain)" when there is none, so a
    // label that was never turned into rich text fails with a readable message.
    std::string richText(BaseUi& ui, const char* name) {
        auto node = labelRich(*ui.field<engine::Label>(name));
        return node ? node->text() : "(plain)";
    }
};

TEST_F(ContentsTest, AShortExplanationStandsStillAtTheTopAndALongOneScrollsFromItsFirstLine) {
    struct Case {
        int lines;
        bool scrolls;
    };
    // Two lines stay below the panel's height of 410 and thirty go beyond it, which the check on
    // the text height confirms before the scroll state is judged.
    for (const Case c : {Case{2, false}, Case{30, true}}) {
        SCOPED_TRACE(c.lines);
        std::string text;
        for (int i = 0; i < c.lines; ++i)
            text += "Rule " + std::to_string(i + 1) + "\n";
        auto panel = show<CommonExplainUi>("title", text);
        auto* scroll = panel->scrollView();
        const double textHeight = panel->pLabel()->contentSize().height;
        EXPECT_EQ(textHeight > 410, c.scrolls);
        EXPECT_EQ(scroll->isBounceEnabled(), c.scrolls);
        // The inner container is never lower than the panel: a short text gets 410, a long one its
        // own height.
        const double inner = c.scrolls ? textHeight : 410;
        EXPECT_EQ(scroll->innerContainerSize(), (engine::Size{463, inner}));
        EXPECT_EQ(panel->pLabel()->position(), (engine::Vec2{15, inner}));
        // The first line shows at the top of the panel.
        EXPECT_DOUBLE_EQ(scroll->innerContainerPosition().y + inner, 410);
    }
}

TEST_F(ContentsTest, TheItemDetailIsLowerWithoutAReceiveLineAndPutsTheLineAboveTheReward) {
    auto bare = show<MothSignMsgBoxContentUi>("4_20");
    // Without a receive line the panel shrinks from 235 to 160.93, while its width stays the same.
    EXPECT_NEAR(bare->findField("rootPanel")->contentSize().height, 160.93, 1e-9);
    EXPECT_EQ(bare->findField("rootPanel")->contentSize().width, 463);
    EXPECT_EQ(bare->receiveLine(), nullptr);

    const std::string line = "[color=28DB72]Day 3[/color] signed in";
    auto lined = show<MothSignMsgBoxContentUi>("4_20", 0, 0, line);
    EXPECT_EQ(lined->findField("rootPanel")->contentSize().height, 235);
    ASSERT_NE(lined->receiveLine(), nullptr);
    auto* marker = lined->findField("receiveInforLabel");
    // The layout's label only marks the place. It is hidden, and the rich line stands 13 above its
    // position.
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(lined->receiveLine()->text(), line);
    EXPECT_EQ(lined->receiveLine()->position(),
              (engine::Vec2{marker->position().x, marker->position().y + 13}));
    ASSERT_EQ(lined->findField("itemNode")->childCount(), 1u);
    auto* icon = dynamic_cast<CommonItemCellIconUi*>(lined->findField("itemNode")->children().front().get());
    ASSERT_NE(icon, nullptr);
    // The nested icon hides its own count.
    EXPECT_FALSE(icon->findField("lbNumber")->isVisible());
}

TEST_F(ContentsTest, TheItemDetailShowsTheFirstRewardWithItsCountAndWhatItsKindSays) {
    struct Case {
        std::string reward;
        std::string descKey;
    };
    // The first case has two rewards, and the texts must come from 4_1 alone. An empty key means
    // that the reward's own description is expected; the other two kinds use a localized sentence
    // with the title put in.
    const Case cases[] = {{"4_1|3_500", ""}, {"6_2_1", "tips_Tank_Font1"}, {"10_3_1", "tips_Parts_Font2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        // The record is copied out, because the parsed list is gone at the end of this statement.
        const RewardRecord first = parseReward(c.reward).front();
        auto detail = show<MothSignMsgBoxContentUi>(c.reward);
        EXPECT_EQ(labelText(*detail, "rewardNamelab"), first.title);
        // The count is dereferenced without a check, so each case has to begin with a reward that
        // carries one.
        EXPECT_EQ(labelText(*detail, "rewardNumberlab"),
                  getlocal("num") + ": " + std::to_string(*first.count));
        EXPECT_EQ(labelText(*detail, "rewardDescribelab"),
                  c.descKey.empty() ? first.desc : getlocal(c.descKey, {first.title}));
    }
    // A reward string without a record leaves the texts empty.
    auto nothing = show<MothSignMsgBoxContentUi>("");
    EXPECT_EQ(labelText(*nothing, "rewardNamelab"), "");
    EXPECT_TRUE(loggedLineWith("no reward"));
}

TEST_F(ContentsTest, APartShowsItsAttributeLineAndAPaintingTheShipItDressesInThatShipsColour) {
    auto part = show<MothSignMsgBoxContentUi>("2_1_1");
    // For a part, the label that otherwise holds the count shows the attribute's name and value.
    EXPECT_EQ(labelText(*part, "rewardNumberlab"),
              getlocal("tank_add_type_2") + getlocal("symbol_Colon") + "88");

    auto painting = show<MothSignMsgBoxContentUi>("28_1_1010001");
    auto* ship = painting->field<engine::Label>("tankNameLabel");
    auto* name = painting->field<engine::Label>("rewardNamelab");
    EXPECT_TRUE(ship->isVisible());
    EXPECT_EQ(ship->string(), "(" + getlocal("tank10100") + ")");
    const engine::Color3B orange = getQualityColor(5);
    // The quality colour has no alpha while the label's colour does, so full opacity is added for
    // the comparison.
    EXPECT_EQ(ship->textColor(), (engine::Color4B{orange.r, orange.g, orange.b, 255}));
    // The ship's name starts at the right edge of the painting's name, whatever the anchor. With a
    // name at x 100, 60 wide and anchored at 0.5, that edge is 100 + 0.5 * 60 = 130.
    EXPECT_NEAR(ship->position().x,
                name->position().x + (1 - name->anchorPoint().x) * name->contentSize().width, 1e-6)
        << "directly after the name";

    // A painting or part that its table lacks shows no ship and no attribute, and says so once.
    auto unknown = show<MothSignMsgBoxContentUi>("28_1_999");
    EXPECT_FALSE(unknown->field<engine::Label>("tankNameLabel")->isVisible());
    EXPECT_TRUE(loggedLineWith("paintingCfg has no painting 999"));
    auto unknownPart = show<MothSignMsgBoxContentUi>("2_1_999");
    // The unknown part leaves the label empty instead of showing a value of zero.
    EXPECT_EQ(labelText(*unknownPart, "rewardNumberlab"), "");
}

TEST_F(ContentsTest, TheBubbleCountsDownByTheClockAndStopsAtZero) {
    auto bubble = countdown(125.4);
    scene->addChild(bubble);
    // The time is rounded up to whole seconds: 125.4 shows as 126, then 124.4 as 125 and 123.4 as
    // 124.
    EXPECT_EQ(bubble->textTime()->string(), formatSecond(126));
    runClocked(1);
    EXPECT_EQ(bubble->textTime()->string(), formatSecond(125));
    runClocked(1);
    EXPECT_EQ(bubble->textTime()->string(), formatSecond(124));

    auto ending = countdown(1.3);
    scene->addChild(ending);
    runClocked(1);
    // 0.3 seconds are left, which still shows as 1 and keeps the count running. One second later
    // the rest is below zero, the text stops at 0 and the counting ends.
    EXPECT_EQ(ending->textTime()->string(), formatSecond(1));
    EXPECT_TRUE(ending->isCounting());
    runClocked(1);
    EXPECT_EQ(ending->textTime()->string(), formatSecond(0));
    EXPECT_FALSE(ending->isCounting());
    // Times below zero are held at zero before formatting, and any started second counts as a full
    // one.
    EXPECT_EQ(CommonCountDownDialog::getFormatTime(-3), formatSecond(0));
    EXPECT_EQ(CommonCountDownDialog::getFormatTime(0.3), formatSecond(1));
}

TEST_F(ContentsTest, ALongerDelayRedrawsLessOftenByTheWholeTimeElapsed) {
    auto bubble = countdown(100, 5);
    scene->addChild(bubble);
    // Four seconds pass without a redraw, because the delay is five.
    for (int i = 0; i < 4; ++i)
        runClocked(1);
    EXPECT_EQ(bubble->textTime()->string(), formatSecond(100));
    runClocked(1);
    // The redraw takes off the five seconds that passed, not one per firing: 100 - 5 = 95.
    EXPECT_EQ(bubble->textTime()->string(), formatSecond(95));
}

TEST_F(ContentsTest, ABubbleRemovedWithoutCloseFiresNoMore) {
    auto bubble = countdown(50);
    scene->addChild(bubble);
    // The test still holds the bubble, so its label can be read after it has left the scene. The
    // text stays at 50 because its timer no longer runs.
    bubble->removeFromParent();
    runClocked(3);
    EXPECT_EQ(bubble->textTime()->string(), formatSecond(50));
    // Closing a bubble that is already out of the scene is allowed; it returns null and leaves the
    // count stopped.
    EXPECT_EQ(bubble->close(), nullptr);
    EXPECT_FALSE(bubble->isCounting());
}

TEST_F(ContentsTest, TheBubbleLaysItsTextOutAroundItsOriginOnAPaddedBackground) {
    auto timed = countdown(10, 1, "Oil is full in");
    const auto caption = timed->textTimeTitle()->contentSize();
    const auto clock = timed->textTime()->contentSize();
    const auto text = timed->textDesc()->contentSize();
    // Caption and clock share one line and the description has its own, so the wider of the two
    // sets the width.
    const double width = std::max(caption.width + clock.width, text.width);
    EXPECT_EQ(timed->contentSize(), (engine::Size{width + 20, clock.height + text.height + 20}));
    // The text block is centred on the origin, so its lower left corner lies at minus half its
    // size. The clock follows the caption to the right, and the description stands one clock
    // height above them.
    EXPECT_EQ(timed->textTimeTitle()->position(),
              (engine::Vec2{-width / 2, -(clock.height + text.height) / 2}));
    EXPECT_EQ(timed->textTime()->position().x, -width / 2 + caption.width);
    EXPECT_EQ(timed->textDesc()->position().y, timed->textTimeTitle()->position().y + clock.height);

    const std::string longText(200, 'a');
    auto unwrapped = wrappedText(longText, 0, 0);
    EXPECT_EQ(unwrapped->textDesc()->dimensions(), (engine::Size{}));
    auto wrapped = wrappedText(longText, 200, 300);
    // The box given for wrapping counts as the text's size, even if the letters fill less of it:
    // 200 x 300 plus 20 each way.
    EXPECT_EQ(wrapped->contentSize(), (engine::Size{220, 320}));
    EXPECT_FALSE(wrapped->isCounting());
}

TEST_F(ContentsTest, TheExitSummaryCountsWhatIsStillOpenToday) {
    auto& player = Player::instance();
    // One oil is missing and its timer began 100 seconds ago. The expected 200 seconds left mean
    // 300 for one oil. The rob count is already full, so its time is zero.
    player.update(json{{"uid", 1},
                       {"level", 10},
                       {"vip", 0},
                       {"oil", 119},
                       {"oilst", ModelServices::serverTime() - 100},
                       {"rob", 20},
                       {"robst", ModelServices::serverTime()}});
    CommandCenter::instance().update(json{{"info", {{"sn", 3}}}});
    Arena::instance().updateArena(json{{"info", {{"num", 4}, {"rank", 50}}}});
    Expendition::instance().update(
        json{{"info", {{"defense", {{"reset", 2}}}, {"pirate", {0, 0, 0, 0, 0, 0}}}}});
    auto summary = show<CommonEscDialog>();
    runFrames(1);
    EXPECT_EQ(labelText(*summary, "Label1Num"), "119/120");
    EXPECT_EQ(labelText(*summary, "Label2Num"), "20/20");
    EXPECT_EQ(labelText(*summary, "Label9Num"), formatSecond(200));
    EXPECT_EQ(labelText(*summary, "Label8Num"), formatSecond(0));
    EXPECT_EQ(richText(*summary, "Label3"), getlocal("esc_str1", {3}));
    EXPECT_EQ(richText(*summary, "Label4"), getlocal("esc_str2", {4}));
    // Both resets have been used, so none is left. The summary built without this data, in the
    // last test, shows 2.
    EXPECT_EQ(richText(*summary, "Label5"), getlocal("esc_str3", {0}));
    EXPECT_EQ(labelText(*summary, "Label1"), getlocal("esc_oil") + ":");
    // At level 10 only the first supply-line row is open: its two attacks of VIP 0.
    EXPECT_EQ(richText(*summary, "Label6"), getlocal("esc_str4", {2}));
    EXPECT_EQ(richText(*summary, "Label7"), getlocal("esc_str5", {0}));

    // The counts stay as they were when the summary was built; the times move.
    CommandCenter::instance().update(json{{"info", {{"sn", 5}}}});
    testing_support::fakes().clock->advance(60);
    runFor(1.1);
    EXPECT_EQ(richText(*summary, "Label3"), getlocal("esc_str1", {3}));
}

TEST_F(ContentsTest, ThePirateLinesAddTheOpenRowsAllowanceLessTheAttacksUsed) {
    struct Case {
        int level;
        int vip;
        json used;
        long long supplyLine;
        long long thieves;
    };
    // Each expected number is the allowance less the attacks used. Level 40 allows 6 of both
    // kinds: 6 - 1 = 5 and 6 - 2 = 4. Level 30 allows 4 of both, which gives 4 and 4 - 1 = 3. At
    // level 5 no row is open.
    const Case cases[] = {
        {40, 0, {1, 0, 0, 2, 0, 0}, 5, 4},
        {30, 0, {0, 0, 0, 1, 0, 0}, 4, 3},
        {5, 0, {0, 0, 0, 0, 0, 0}, 0, 0},
        // A VIP level without a row counts nothing.
        {40, 99, {0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " vip " + std::to_string(c.vip));
        Player::instance().update(json{{"uid", 1}, {"level", c.level}, {"vip", c.vip}});
        Expendition::instance().update(json{{"info", {{"pirate", c.used}}}});
        // A new summary is built for every case after the models are updated, because an existing
        // one keeps the counts it was built with.
        auto summary = show<CommonEscDialog>();
        EXPECT_EQ(richText(*summary, "Label6"), getlocal("esc_str4", {c.supplyLine}));
        EXPECT_EQ(richText(*summary, "Label7"), getlocal("esc_str5", {c.thieves}));
    }
    EXPECT_TRUE(loggedLineWith("no pirate allowance for VIP 99"));
}

TEST_F(ContentsTest, BeforeAnyFillTheExitSummaryCountsZeroAndAFullTankNeedsNoTime) {
    // Player is the one model filled here. Data left in CommandCenter, Arena or Expendition by an
    // earlier test would change the counts expected below.
    Player::instance().update(
        json{{"uid", 1}, {"level", 3}, {"oil", 130}, {"oilst", 0}, {"rob", 1}, {"robst", 0}});
    auto summary = show<CommonEscDialog>();
    runFrames(1);
    // Oil of 130 counts as full, so the start time of 0 must not turn into a waiting time.
    EXPECT_EQ(labelText(*summary, "Label9Num"), formatSecond(0));
    EXPECT_EQ(richText(*summary, "Label3"), getlocal("esc_str1", {0}));
    EXPECT_EQ(richText(*summary, "Label4"), getlocal("esc_str2", {0}));
    EXPECT_EQ(richText(*summary, "Label5"), getlocal("esc_str3", {2}));
}

}  // namespace
}  // namespace shared_layouts_test
