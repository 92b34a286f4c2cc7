// The spinning draws: the painting slot page (free and paid singles, ten and fifty, the landing and its
// popup, leaving, refusals, a prize on no box, tall screens) and the lucky plate with its page (tiers,
// the kept place, draws left, the celebration, closing mid-draw, the thresholds text).

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/rankings/ActivityRewardDialog.h"
#include "app/ui/active/spins/HighlightSpin.h"
#include "app/ui/active/spins/LuckplateCellUi.h"
#include "app/ui/active/spins/LuckplateRewardDialog.h"
#include "app/ui/active/spins/LuckplateUi.h"
#include "app/ui/active/spins/PaintingDrawCellUi.h"
#include "app/ui/active/spins/PaintingDrawUi.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"

namespace active_test {
namespace {

using nlohmann::json;

// The tests count requests by these names with sent(). The record keeps growing during a test, so
// later checks compare with an earlier count or expect a running total.
constexpr const char* kSlotDraw = "limactive.getpaintingslotrewards";
constexpr const char* kPlateDraw = "limactive.getluckplaterewards";
// Fourteen prizes separated by bars, and the place in the string is the box number. No entry
// appears twice, so a reply that repeats one of them points to a single box: "4_100" is box 3.
const std::string kSlotPreview =
    "1_1_1012|1_2_1013|4_100|1_1_1005|1_3_1013|3_5000|1_1_1076|1_1_1009|3_8000|1_1_1014|4_200|1_4_1012|"
    "1_5_1013|3_9000";

class PaintingSlotTest : public ActiveTest {
  protected:
    // The defaults leave one free single draw and 10000 gems, which covers the prices 50, 500 and
    // 2500. A test that wants a refusal for lack of gems has to lower the balance itself.
    void SetUp() override {
        ActiveTest::SetUp();
        configs({{"paintingslot",
                  {{"oneGem", 50},
                   {"tenGem", 500},
                   {"fiftiethGem", 2500},
                   {"points", {{"free", 1}, {"ten", 10}, {"fiftieth", 50}}},
                   {"requirerank", 200},
                   {"paintingid", 2},
                   {"rPreview", kSlotPreview}}}});
        slot(1);
        gems(10000);
    }
    // The activity runs from a day before the test's present to three days after it, so it is
    // open, and the free count is the one thing a caller varies.
    void slot(long long freeNum) {
        activity({{"paintingslot",
                   {{"place", 0},
                    {"seq", 1},
                    {"st", kNow - 86400},
                    {"et", kNow + 3 * 86400},
                    {"point", 12},
                    {"freeNum", freeNum}}}});
    }
    static void gems(long long count) { fill({{"user", {{"gem", count}}}}); }
    std::shared_ptr<PaintingDrawUi> slotPage() {
        return std::dynamic_pointer_cast<PaintingDrawUi>(page("PaintingDrawUi"));
    }
    // The centre of a box in the ring's panel, where the highlight stands on it.
    static engine::Vec2 boxCentre(PaintingDrawUi& ui, int box) {
        // A panel's position is treated as its lower corner, so half its size is added: a panel at
        // (100, 40) sized 80 by 60 has its centre at (140, 70).
        auto* node = ui.findField("drawCell" + std::to_string(box) + "Panel");
        return {node->position().x + node->contentSize().width / 2,
                node->position().y + node->contentSize().height / 2};
    }
    static bool highlightOn(PaintingDrawUi& ui, int box) {
        const engine::Vec2 at = ui.findField("spriteSelect")->position();
        const engine::Vec2 centre = boxCentre(ui, box);
        // The centre comes from floating-point arithmetic, so the comparison allows a tiny
        // difference instead of asking for equal bits.
        return std::abs(at.x - centre.x) < 1e-6 && std::abs(at.y - centre.y) < 1e-6;
    }
    // Steps frames until the spin timer stops (at most 12 s).
    void runUntilStopped(PaintingDrawUi& ui) {
        // Stepping one frame at a time returns on the frame where the timer stops, so delays that
        // a test runs afterwards count from the stop. The cap of 720 frames keeps a spin that goes
        // on from hanging the test, so a caller that depends on the stop checks timerRuns()
        // itself.
        for (int frame = 0; frame < 12 * 60 && ui.timerRuns(); ++frame)
            runFrames(1);
    }
    static std::string item(int place) {
        // Places count from 1 and the split list from 0, so item(3) reads index 2, "4_100". The
        // place must lie between 1 and 14, since the index is not checked.
        return Split(kSlotPreview, "|")[static_cast<std::size_t>(place - 1)];
    }
};

// The paid cases sit on both sides of the price: 50 gems pay for a draw of 50 and 49 do not. The
// free case has no gems at all, which shows that the balance is not looked at while free draws
// remain.
TEST_F(PaintingSlotTest, TheSingleButtonFollowsTheFreeCountAndChecksGemsOnlyWhenPaid) {
    struct Case {
        const char* name;
        long long freeNum, gems;
        bool yellow;
        // A free single sends 0 and a paid one sends 1.
        std::optional<int> kind;  // the `free` sent; none for the gem toast
    } cases[] = {
        {"two free, no gems", 2, 0, true, 0},
        {"none free, gems equal to the price", 0, 50, false, 1},
        {"none free, one gem short", 0, 49, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot(c.freeNum);
        gems(c.gems);
        auto ui = slotPage();
        // The button's description contains the name of its picture, so searching for the start of
        // the yellow picture's name tells the two looks apart.
        EXPECT_EQ(button(*ui, "oneButton")->describe().find("common_btn_yellow_0") != std::string::npos,
                  c.yellow);
        EXPECT_EQ(ui->findField("freeNumLabel")->isVisible(), c.yellow);
        EXPECT_EQ(ui->findField("oneNumLabel")->isVisible(), !c.yellow);
        EXPECT_EQ(ui->findField("oneIcon")->isVisible(), !c.yellow);
        if (c.yellow) {
            EXPECT_EQ(text(*ui, "freeNumLabel"), getlocal("secretlablab3", {c.freeNum}));
        }
        EXPECT_EQ(text(*ui, "oneNumLabel"), "50");
        // Requests from the earlier cases are still in the record, so each case measures its own
        // against this count.
        const auto before = sent(kSlotDraw).size();
        tap(*ui, "oneButton");
        if (c.kind) {
            // This has to stop the test on failure, because the next line reads the last request
            // and there may be none.
            ASSERT_EQ(sent(kSlotDraw).size(), before + 1);
            EXPECT_EQ(sent(kSlotDraw).back()["params"]["free"], *c.kind);
            EXPECT_TRUE(ui->spin().pInLuckDraw());
            // Code 3 refuses the request. That ends the draw, so the next case does not start with
            // a request still waiting.
            answer({}, 3);
        } else {
            EXPECT_EQ(sent(kSlotDraw).size(), before);
            EXPECT_EQ(newestToast(), getlocal("error_gemNotEnough"));
            EXPECT_FALSE(ui->spin().pInLuckDraw());
        }
        ui->removeFromParent();
    }
}

TEST_F(PaintingSlotTest, TenAndFiftyAlwaysCheckTheirPriceAndWaitForTheSpin) {
    auto ui = slotPage();
    // One gem short of the price of 500. The free single from SetUp is still there, so the refusal
    // also shows that it does not count towards ten.
    gems(499);
    tap(*ui, "tenButton");
    EXPECT_TRUE(sent(kSlotDraw).empty()) << "free single draws left do not pay for ten";
    EXPECT_EQ(newestToast(), getlocal("error_gemNotEnough"));

    // With 10000 gems both larger draws are affordable, so the running spin is the one thing left
    // that can hold them back.
    gems(10000);
    tap(*ui, "oneButton");
    ASSERT_EQ(sent(kSlotDraw).size(), 1u);
    tap(*ui, "tenButton");
    tap(*ui, "fiftyButton");
    EXPECT_EQ(sent(kSlotDraw).size(), 1u) << "nothing during a spin";
    answer({}, 3);
    ui->removeFromParent();

    auto again = slotPage();
    tap(*again, "fiftyButton");
    // The total is two: the single draw from the first page and this one.
    ASSERT_EQ(sent(kSlotDraw).size(), 2u);
    EXPECT_EQ(sent(kSlotDraw).back()["params"]["free"], PaintingDrawUi::kFifty);
    // No frames are stepped between this reply and the checks, so the popup and the end of the
    // draw have to come from handling the reply itself.
    answer({{"rewards", "1_2_1012|4_100"}});
    EXPECT_TRUE(BaseDialog::getDialogForName("CommonRewardNewUi")) << "at once, without the spin";
    EXPECT_FALSE(again->spin().pInLuckDraw());
}

TEST_F(PaintingSlotTest, TheSpinLandsOnThePrizeShowsItHalfASecondLaterAndIsReadyASecondAfterTheStop) {
    auto ui = slotPage();
    EXPECT_TRUE(highlightOn(*ui, 1)) << "the highlight starts on box 1";
    tap(*ui, "oneButton");
    answer({{"rewards", item(3)}});
    // The place is worked out from the prize string: "4_100" is the third entry of the preview, so
    // the spin is to stop on box 3.
    EXPECT_EQ(ui->spin().rewardIndex(), 3);
    runUntilStopped(*ui);
    ASSERT_FALSE(ui->timerRuns());
    EXPECT_TRUE(highlightOn(*ui, 3));
    EXPECT_FALSE(BaseDialog::getDialogForName("CommonRewardNewUi"));

    // The highlight already stands on box 3 with no popup yet. This delay, counted from the stop,
    // brings the toast and the popup together.
    runFor(PaintingDrawUi::kShowPrizeSeconds);
    EXPECT_EQ(newestToast(), getlocal("paintingslotgetting"));
    EXPECT_TRUE(BaseDialog::getDialogForName("CommonRewardNewUi"));
    // The timer has stopped but the draw is not over until the reset, so this tap must not send a
    // second request.
    tap(*ui, "oneButton");
    EXPECT_EQ(sent(kSlotDraw).size(), 1u) << "still landing";

    BaseDialog::getDialogForName("CommonRewardNewUi")->close();
    // This runs the full reset time on top of the half second already passed, so the reset is
    // surely due when the state is checked.
    runFor(PaintingDrawUi::kResetSeconds);
    EXPECT_FALSE(ui->spin().pInLuckDraw());
    EXPECT_EQ(ui->spin().selectIndex(), 3) << "the next spin starts where this one stopped";
    tap(*ui, "oneButton");
    EXPECT_EQ(sent(kSlotDraw).size(), 2u);
}

TEST_F(PaintingSlotTest, LeavingInTheSecondAfterTheStopLeavesOnlyTheToast) {
    auto ui = slotPage();
    tap(*ui, "oneButton");
    answer({{"rewards", item(5)}});
    runUntilStopped(*ui);
    ui->removeFromParent();
    // 1.2 seconds cover both the half-second delay of the popup and the reset a second after the
    // stop, so a popup that was still due would have shown by now.
    runFor(1.2);
    EXPECT_EQ(newestToast(), getlocal("paintingslotgetting"));
    EXPECT_FALSE(BaseDialog::getDialogForName("CommonRewardNewUi"));
    EXPECT_FALSE(ui->spin().pInLuckDraw());

    // The second half leaves earlier, about half a second into a spin that has had no reply. The
    // test's own pointer keeps the page alive, so its timer can still be asked about after the
    // removal.
    auto spinning = slotPage();
    tap(*spinning, "oneButton");
    runFrames(30);
    spinning->removeFromParent();
    EXPECT_FALSE(spinning->timerRuns()) << "leaving stops the spin";
}

TEST_F(PaintingSlotTest, ARefusalOrAPrizeOnNoBoxEndsTheSpinAtOnce) {
    auto ui = slotPage();
    tap(*ui, "oneButton");
    runFrames(20);
    answer({}, 3);
    EXPECT_FALSE(ui->timerRuns());
    EXPECT_FALSE(ui->spin().pInLuckDraw());
    // Eleven seconds outlast the ten-second wait for a reply. A timeout that the refusal had
    // failed to cancel would add its toast within that time.
    runFor(11);
    for (const auto& toast : toasts())
        EXPECT_NE(toast, getlocal("paintingrequesttimeout")) << "the server's text stands alone";

    tap(*ui, "oneButton");
    // This prize is not in the preview, so there is no box to stop on. The spin ends without a
    // landing, yet the popup must still tell the player what was granted.
    answer({{"rewards", "1_7_9999"}});
    EXPECT_FALSE(ui->timerRuns());
    EXPECT_FALSE(ui->spin().pInLuckDraw());
    EXPECT_TRUE(BaseDialog::getDialogForName("CommonRewardNewUi")) << "the granted prize still shows";
}

TEST_F(PaintingSlotTest, AReplyThatNeverComesTimesOutAfterTenSeconds) {
    auto ui = slotPage();
    tap(*ui, "oneButton");
    // 9.5 seconds and then one more put the checks at 9.5 and 10.5, on either side of the
    // ten-second limit.
    runFor(9.5);
    EXPECT_TRUE(ui->timerRuns());
    runFor(1);
    EXPECT_FALSE(ui->timerRuns());
    EXPECT_EQ(newestToast(), getlocal("paintingrequesttimeout"));
    EXPECT_FALSE(ui->spin().pInLuckDraw());
    // The request is answered after the page has given up on it. The reply may show its prize but
    // must not set a place: a leftover 2 would send the next spin to box 2, while -1 means that no
    // prize is set.
    answer({{"rewards", item(2)}});
    EXPECT_TRUE(BaseDialog::getDialogForName("CommonRewardNewUi")) << "a prize granted late still shows";
    EXPECT_FALSE(ui->spin().pInLuckDraw());
    EXPECT_EQ(ui->spin().rewardIndex(), -1) << "and leaves the next spin alone";
}

TEST_F(PaintingSlotTest, BoxesShowTheirCountsOpenDialogsDuringASpinAndATallScreenLowersButtonsAndRing) {
    auto ui = slotPage();
    auto* cell = dynamic_cast<PaintingDrawCellUi*>(ui->findField("drawCell1Panel")->children().front().get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reward(), item(1));
    // The middle part of "1_1_1012" is the count, so the label reads 1 and is not left out for a
    // single item.
    EXPECT_EQ(text(*cell->field<BaseUi>("commonItemCellconUi"), "lbNumber"), "1") << "also a count of 1";

    // During a spin (once the wait for its reply is over) the boxes and the header buttons still open
    // their dialogs.
    tap(*ui, "oneButton");
    answer({{"rewards", item(9)}});
    ASSERT_TRUE(tap(*cell, "commonItemCellconUi.ItemButton"));
    EXPECT_TRUE(BaseDialog::getDialogForName("CommonMsgBoxDialog"));
    BaseDialog::getDialogForName("CommonMsgBoxDialog")->close();
    ASSERT_TRUE(tap(*ui, "rewardInfoButton"));
    auto rewards =
        std::dynamic_pointer_cast<ActivityRewardDialog>(BaseDialog::getDialogForName("ActivityRewardDialog"));
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->index(), 2);
    rewards->close();
    ASSERT_TRUE(tap(*ui, "rankingListButton"));
    EXPECT_TRUE(BaseDialog::getDialogForName("PaintingDrawRankingDialog"));
    EXPECT_EQ(sent("limactive.getpaintingslotrank").size(), 1u);
    // Checked after all three dialogs have opened, so none of them ended the draw.
    EXPECT_TRUE(ui->spin().pInLuckDraw());
    for (auto& shown : BaseDialog::showingDialog())
        shown->close();
    ui->removeFromParent();

    // The screen is 176 taller than 960, and the size is set before the page is built. The buttons
    // move down by half of that, 88, and the ring by a third, about 58.67, measured against the
    // bare layout, which the page class has not adjusted.
    engine::Director::instance().setWinSize({640, 960 + 176});
    auto tall = slotPage();
    auto plain = showLayout("active", "PaintingDrawUi");
    EXPECT_NEAR(plain->findField("btnPanel")->position().y - tall->findField("btnPanel")->position().y, 88,
                1e-9);
    EXPECT_NEAR(
        plain->findField("zhanJianPanel")->position().y - tall->findField("zhanJianPanel")->position().y,
        176.0 / 3, 1e-9);
}

class LuckplateTest : public ActiveTest {
  protected:
    // Tier 2, for example, needs 2000 gems, grants 3 draws and holds prizes with counts 21 to 30.
    // The 3000 recharged gems reach all three thresholds, and one of tier 1's two draws is already
    // used.
    void SetUp() override {
        ActiveTest::SetUp();
        json tiers = json::object();
        for (int tier = 1; tier <= 3; ++tier) {
            std::string preview;
            for (int prize = 1; prize <= 10; ++prize)
                preview += (prize > 1 ? "|" : "") + prizeOf(tier, prize);
            tiers[std::to_string(tier)] = {{"gem", tier * 1000}, {"num", tier + 1}, {"rPreview", preview}};
        }
        configs({{"luckplate", tiers}});
        plate(3000, {{"1", 1}});
    }
    static std::string prizeOf(int tier, int prize) {
        // The count encodes tier and prize. Tier 1 uses 11 to 20, tier 2 uses 21 to 30 and tier 3
        // uses 31 to 40, so a prize found in a box also tells which tier it came from.
        return "1_" + std::to_string(tier * 10 + prize) + "_1012";
    }
    // The used draws are kept by tier number as a string key: {"3", 2} means two draws used on
    // tier 3. A tier without a key has used none.
    void plate(long long addgem, const json& hadget) {
        activity({{"luckplate",
                   {{"place", 0},
                    {"seq", 1},
                    {"st", kNow - 86400},
                    {"et", kNow + 3 * 86400},
                    {"addgem", addgem},
                    {"hadget", hadget}}}});
    }
    std::shared_ptr<LuckplateRewardDialog> open(int tier) {
        auto dialog = BaseUi::make<LuckplateRewardDialog>(tier);
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // The reward string of the prize cell in a box; empty for none.
    static std::string prizeIn(BaseUi& ui, const std::string& node) {
        // A box can hold other children, such as the particle bursts in the centre, so the search
        // goes by type and takes the first item cell.
        for (const auto& child : ui.findField(node)->children())
            if (auto* cell = dynamic_cast<CommonItemCell*>(child.get())) {
                const RewardRecord& record = cell->record();
                return std::to_string(record.rewardType) + "_" + std::to_string(record.count.value_or(0)) +
                       "_" + record.rewardId.value_or("");
            }
        return "";
    }
    static bool highlightOn(BaseUi& ui, const std::string& box) {
        return ui.findField("spriteSelect")->position() == ui.findField(box)->position();
    }
    // Leaves the dialog on the frame where the spin stopped, before the toast and the celebration.
    // The caller needs a tier with a draw left and no draw under way, since otherwise the tap
    // starts nothing.
    void land(LuckplateRewardDialog& dialog, int prize) {
        tap(dialog, "drawButton");
        answer({{"rewards", prizeOf(dialog.selectId(), prize)}});
        for (int frame = 0; frame < 12 * 60 && dialog.timerRuns(); ++frame)
            runFrames(1);
    }
};

TEST_F(LuckplateTest, OpeningOnATierShowsItsPrizesInBoxOrderWithTheHighlightOnPlaceOne) {
    auto dialog = open(2);
    EXPECT_FALSE(enabled(*dialog, "select2Button"));
    EXPECT_TRUE(enabled(*dialog, "select1Button"));
    // Places 1 to 9 run against the box numbers, box = 10 - place, and place 10 stays on box 10.
    // So prize 1 is in box 9 and prize 9 in box 1. The centre repeats the prize under the
    // highlight.
    EXPECT_EQ(prizeIn(*dialog, "spriteBox9"), prizeOf(2, 1));
    EXPECT_EQ(prizeIn(*dialog, "spriteBox1"), prizeOf(2, 9));
    EXPECT_EQ(prizeIn(*dialog, "spriteBox10"), prizeOf(2, 10));
    EXPECT_EQ(prizeIn(*dialog, "spriteBoxCenter"), prizeOf(2, 1));
    EXPECT_TRUE(highlightOn(*dialog, "spriteBox9"));
    EXPECT_EQ(text(*dialog, "select3Label"), getlocal("luckplateTabName", {3000}));
    tap(*dialog, "closeBtuuon");
    EXPECT_FALSE(dialog->isRunning());
}

// Draws left are the tier's grant minus the used ones, or none below the threshold. Tier 3 grants
// 4, so 2 used leave 2. Tier 1 grants 2, so 7 used give 0 and not a negative number, and an
// unreadable count is taken as 0 used.
TEST_F(LuckplateTest, TheDrawsLeftFollowTheRechargedGemsAndTheUsedDraws) {
    struct Case {
        const char* name;
        long long addgem;
        json hadget;
        int tier;
        long long left;
    } cases[] = {
        {"gems equal to the threshold", 2000, json::object(), 2, 3},
        {"one gem less", 1999, json::object(), 2, 0},
        {"some used", 3000, {{"3", 2}}, 3, 2},
        {"used above the grant", 3000, {{"1", 7}}, 1, 0},
        {"a used count that is no number", 3000, {{"1", "x"}}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plate(c.addgem, c.hadget);
        auto dialog = open(c.tier);
        EXPECT_EQ(dialog->pNum(), c.left);
        EXPECT_EQ(text(*dialog, "drawLabel"), getlocal("luckplateDrawNum", {c.left}));
        const auto before = sent(kPlateDraw).size();
        tap(*dialog, "drawButton");
        if (c.left == 0) {
            EXPECT_EQ(newestToast(), getlocal("luckplateTipsNotEnought"));
            EXPECT_EQ(sent(kPlateDraw).size(), before);
        } else {
            ASSERT_EQ(sent(kPlateDraw).size(), before + 1);
            EXPECT_EQ(sent(kPlateDraw).back()["params"]["mark"], std::to_string(c.tier));
            // The refusal ends the draw, so the dialog closes with nothing pending and the next
            // case starts afresh.
            answer({}, 3);
        }
        dialog->close();
        runFrames(1);
    }
}

TEST_F(LuckplateTest, ALandingCelebratesAndThePlaceIsKeptOverATierChange) {
    auto dialog = open(1);
    land(*dialog, 4);
    // Prize 4 lies in box 10 - 4 = 6.
    EXPECT_TRUE(highlightOn(*dialog, "spriteBox6"));
    tap(*dialog, "closeBtuuon");
    EXPECT_TRUE(dialog->isRunning()) << "the close button waits for the draw";
    tap(*dialog, "select3Button");
    EXPECT_EQ(dialog->selectId(), 1) << "no tier change while drawing";

    runFor(LuckplateRewardDialog::kShowPrizeSeconds);
    EXPECT_EQ(newestToast(), getlocal("luckplateTipsRewards"));
    auto* centre = dialog->findField("spriteBoxCenter");
    int bursts = 0;
    const engine::ParticleSystem* last = nullptr;
    // The bursts share the centre box with the prize cell, so they are picked out by type. The
    // pointer kept at the end is the last one in child order, whose lifetime sets the wait below.
    for (const auto& child : centre->children())
        if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child.get())) {
            ++bursts;
            last = burst;
        }
    ASSERT_EQ(bursts, 3);
    // The frame comes once the last burst has lived its time.
    EXPECT_EQ(dialog->frameAnimation(), nullptr);
    // The lifetime is read before the frames run. The burst may be gone afterwards, so the pointer
    // is not used again.
    runFor(last->description().lifespan.value);
    runFrames(2);
    ASSERT_NE(dialog->frameAnimation(), nullptr);
    EXPECT_DOUBLE_EQ(dialog->frameAnimation()->scaleX(), LuckplateRewardDialog::kFrameScaleX);
    EXPECT_DOUBLE_EQ(dialog->frameAnimation()->scaleY(), LuckplateRewardDialog::kFrameScaleY);

    runFor(LuckplateRewardDialog::kResetSeconds);
    EXPECT_FALSE(dialog->spin().pInLuckDraw());
    tap(*dialog, "select3Button");
    EXPECT_EQ(dialog->selectId(), 3);
    // The place outlives the tier change: the highlight stays on place 4, box 6, while the centre
    // now shows the fourth prize of tier 3, "1_34_1012".
    EXPECT_TRUE(highlightOn(*dialog, "spriteBox6"));
    EXPECT_EQ(prizeIn(*dialog, "spriteBoxCenter"), prizeOf(3, 4));

    land(*dialog, 10);
    EXPECT_TRUE(highlightOn(*dialog, "spriteBox10"));
    runFor(1.1);
    tap(*dialog, "drawButton");
    // Just long enough to see where the new spin begins, before the highlight moves on from the
    // box of the last landing.
    runFor(0.23);
    EXPECT_TRUE(highlightOn(*dialog, "spriteBox10")) << "the next draw starts on box 10";
    answer({}, 3);
    dialog->close();
    EXPECT_FALSE(cache->callsOf("sheet- ").empty());
    EXPECT_EQ(cache->callsOf("sheet- ").back(), LuckplateRewardDialog::kFrameSheet);
}

// Unlike the close button, which waits for the draw, the back key closes at once, so the dialog
// must drop the spin together with its later toast and celebration.
TEST_F(LuckplateTest, TheBackKeyClosesMidSpinWithoutACelebration) {
    auto dialog = open(1);
    tap(*dialog, "drawButton");
    answer({{"rewards", prizeOf(1, 2)}});
    runFrames(30);
    BaseDialog::androidKeyBack();
    runFrames(1);
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_FALSE(dialog->timerRuns());
    // Twelve seconds are as long as the longest spin the helpers allow for, so a landing or a
    // timeout left running would show up in the toasts.
    runFor(12);
    EXPECT_EQ(dialog->frameAnimation(), nullptr);
    for (const auto& toast : toasts()) {
        EXPECT_NE(toast, getlocal("luckplateTipsRewards"));
        EXPECT_NE(toast, getlocal("luckplateDrawTimeOut"));
    }

    // Here the dialog closes after the stop but before the prize is shown. The loop above found no
    // reward toast, so the one seen at the end belongs to this landing.
    auto landing = open(1);
    land(*landing, 2);
    landing->close();
    runFor(2);
    EXPECT_EQ(newestToast(), getlocal("luckplateTipsRewards")) << "only the toast after the close";
    EXPECT_EQ(landing->frameAnimation(), nullptr);
}

TEST_F(LuckplateTest, APrizeOnNoBoxEndsTheDrawWithTheRewardsShown) {
    auto dialog = open(1);
    tap(*dialog, "drawButton");
    answer({{"rewards", "1_99_1099"}});
    // No frames are stepped after the reply, so the toast and the popup come without the usual
    // delay after a stop.
    EXPECT_FALSE(dialog->timerRuns());
    EXPECT_FALSE(dialog->spin().pInLuckDraw());
    EXPECT_EQ(newestToast(), getlocal("luckplateTipsRewards"));
    EXPECT_TRUE(BaseDialog::getDialogForName("CommonRewardNewUi"));
}

TEST_F(LuckplateTest, FewerPrizesEmptyTheRestAndAMissingTierDoesNothing) {
    configs({{"luckplate",
              {{"1", {{"gem", 1000}, {"num", 2}, {"rPreview", "1_1_1012|1_2_1012"}}},
               {"2",
                {{"gem", 2000},
                 {"num", 2},
                 {"rPreview", prizeOf(2, 1) + "|" + prizeOf(2, 2) + "|" + prizeOf(2, 3)}}}}}});
    // Tier 2 is opened first because its third prize fills box 7 (10 - 3), which tier 1, with two
    // prizes, has to empty again.
    auto dialog = open(2);
    EXPECT_EQ(prizeIn(*dialog, "spriteBox7"), prizeOf(2, 3));
    tap(*dialog, "select1Button");
    EXPECT_EQ(prizeIn(*dialog, "spriteBox7"), "") << "no other tier's prize left behind";
    // Tier 3 is not in this configuration, so the tap leaves the dialog on tier 1.
    tap(*dialog, "select3Button");
    EXPECT_EQ(dialog->selectId(), 1);
    EXPECT_EQ(LuckplateRewardDialog::tierOf(json::array({2})), 2);
    // A number beyond the tiers, a string, an empty list and 0 all fall back to tier 1, so the
    // dialog gets a usable tier from such arguments.
    for (const json& args : {json::array({5}), json::array({"2"}), json::array(), json::array({0})})
        EXPECT_EQ(LuckplateRewardDialog::tierOf(args), 1) << args;
}

TEST_F(LuckplateTest, ThePageListsTheTiersDescribesTheirThresholdsAndOpensThePlate) {
    auto ui = std::dynamic_pointer_cast<LuckplateUi>(page("LuckplateUi"));
    const std::string thresholds = "1000" + getlocal("gem") + getlocal("symbol_Backslash") + "2000" +
                                   getlocal("gem") + getlocal("symbol_Backslash") + "3000" + getlocal("gem");
    EXPECT_EQ(LuckplateUi::thresholdsText(ActivityCfg::instance().getCfgByKey("luckplate")), thresholds);
    ASSERT_NE(ui->description(), nullptr);
    EXPECT_EQ(ui->description()->text(), getlocal("luckplateDes", {thresholds, 2}));
    EXPECT_FALSE(ui->findField("activityDescLabel")->isVisible());
    EXPECT_EQ(text(*ui, "chargenum"), "3000");
    // The state changes while the page is open, and one frame is enough for the label to follow.
    // It also clears the used draws, which the cell check below builds on.
    plate(3500, json::object());
    runFrames(1);
    EXPECT_EQ(text(*ui, "chargenum"), "3500") << "as soon as the state changes";

    ASSERT_EQ(ui->listView()->cells().size(), 3u);
    runFrames(2);
    // The list's cells are holders with the tier cell as a child, so the search goes one level
    // down and matches by key instead of assuming an order. The return type is spelled out because
    // the two returns have different types, which the compiler could not reconcile by itself.
    auto* cell = dynamic_cast<LuckplateCellUi*>([&]() -> engine::Node* {
        for (const auto& holder : ui->listView()->cells())
            for (const auto& child : holder->children())
                if (auto* c = dynamic_cast<LuckplateCellUi*>(child.get()); c && c->key() == 2) return c;
        return nullptr;
    }());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(text(*cell, "infoText"), getlocal("luckplateDrawInfo", {2000}));
    // Tier 2 has all 3 of its draws left here, so the 1 is a state and not the number of draws.
    EXPECT_EQ(cell->usable(), 1);
    tap(*cell, "drawButton");
    auto opened = std::dynamic_pointer_cast<LuckplateRewardDialog>(
        BaseDialog::getDialogForName("LuckplateRewardDialog"));
    ASSERT_NE(opened, nullptr);
    // The dialog opens on the cell's own tier and not on the fallback tier 1.
    EXPECT_EQ(opened->selectId(), 2);
}

}  // namespace
}  // namespace active_test

namespace active_test {
namespace {

// The test server replaces the activity block whole with a draw's reply: each holds the login's block of
// its scenario with only the draw's own state moved on, and a single draw's prize is one of the preview's.
TEST(SpinDrawFixtures, EachDrawReplyIsTheLoginsBlockWithItsStateMovedOn) {
    // A bare ${...} is not valid JSON, so it becomes 0 before parsing. Login and reply are treated
    // alike, so placeholders in the same field still compare equal.
    const std::regex placeholder(R"(\$\{[^}]*\})");
    auto read = [&placeholder](const std::string& scenario, const std::string& file) {
        std::ifstream in(std::string(FLEET_SOURCE_DIR "/res/testserver/") + scenario + "/game/" + file);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, bad JSON or the empty text of a file that did not open gives
        // a discarded value, which the is_object() checks then report under the case's name.
        return nlohmann::json::parse(std::regex_replace(text.str(), placeholder, "0"), nullptr, false);
    };
    struct Case {
        std::string scenario, file, key;
        // These fields replace the login's values whole, so a map must be given complete: the
        // reply for mark 2 lists tier 1's used draw as well as its own. The points 37, 46 and 86
        // fit a start of 36 plus 1, 10 and 50.
        nlohmann::json moved;     // the fields of the key's state that the reply changes
        std::string previewPath;  // the configuration's preview that holds the prize; empty for none
    } cases[] = {
        {"default",
         "limactive.getpaintingslotrewards+free=0.json",
         "paintingslot",
         {{"freeNum", 0}, {"point", 37}},
         "/paintingslot/rPreview"},
        {"default",
         "limactive.getpaintingslotrewards+free=1.json",
         "paintingslot",
         {{"point", 37}},
         "/paintingslot/rPreview"},
        {"default", "limactive.getpaintingslotrewards+free=2.json", "paintingslot", {{"point", 46}}, ""},
        {"default", "limactive.getpaintingslotrewards+free=3.json", "paintingslot", {{"point", 86}}, ""},
        {"default", "limactive.getluckycatrewards/1.json", "luckycat", {{"usedNum", 2}, {"addGem", 450}}, ""},
        {"default",
         "limactive.getluckycatrewards/10.json",
         "luckycat",
         {{"usedNum", 11}, {"addGem", 30000}},
         ""},
        {"moreactivities",
         "limactive.getluckplaterewards+mark=1.json",
         "luckplate",
         {{"hadget", {{"1", 2}}}},
         "/luckplate/1/rPreview"},
        {"moreactivities",
         "limactive.getluckplaterewards+mark=2.json",
         "luckplate",
         {{"hadget", {{"1", 1}, {"2", 1}}}},
         "/luckplate/2/rPreview"},
        {"moreactivities",
         "limactive.getluckplaterewards+mark=3.json",
         "luckplate",
         {{"hadget", {{"1", 1}, {"3", 1}}}},
         "/luckplate/3/rPreview"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const nlohmann::json reply = read(c.scenario, c.file);
        const nlohmann::json login = read(c.scenario, "user.login.json");
        ASSERT_TRUE(reply.is_object());
        ASSERT_TRUE(login.is_object());
        nlohmann::json expected = login["data"]["activity"];
        // Without this check, indexing a missing key below would quietly create it, and the
        // failure would show up as a puzzling difference between the blocks.
        ASSERT_TRUE(expected.contains(c.key));
        expected[c.key].update(c.moved);
        // The whole block is compared, so a reply that drops or alters another activity fails too.
        EXPECT_EQ(reply["data"]["activity"], expected);
        if (c.previewPath.empty()) continue;
        const nlohmann::json config = read(c.scenario, "limactive.getactivecfg.json")["data"]["activitycfg"];
        const std::string preview = config.at(nlohmann::json::json_pointer(c.previewPath)).get<std::string>();
        // Places count from 1, so a result above 0 means that the prize was found in the preview
        // and the spin has a box to stop on.
        EXPECT_GT(HighlightSpin::placeOf(preview, reply["data"]["rewards"].get<std::string>(), 14), 0);
    }
}

}  // namespace
}  // namespace active_test
