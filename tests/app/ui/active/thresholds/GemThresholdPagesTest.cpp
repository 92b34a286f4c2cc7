// The pages that pay out at gem totals (accumulated recharge, accumulated spending, daily recharge): the
// rows in number order, the three button states by the total (numeric text included), a row reached while
// the page is open, the claim and its failure, a reply after the page left, a configuration that comes
// late, and the go-to buttons; the first-recharge and follow-account pages' reward strips and buttons.

#include <gtest/gtest.h>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/recharge/FirstRechargeUi.h"
#include "app/ui/active/social/WeChatUi.h"
#include "app/ui/active/thresholds/GemThresholdCellUi.h"
#include "app/ui/active/thresholds/GemThresholdUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/device/RecordingPhoneBridge.h"

namespace active_test {
namespace {

using nlohmann::json;

// Drives three gem-total pages through the same scenarios by looping over a table of what differs
// between them, then checks the reward strips, texts and buttons of two other pages and one panel
// layout. A scenario usually hands the fixture a configuration table and an activity state, opens
// the page, runs frames so that it reacts, and reads nodes, sent commands and toasts. Frames must
// run after a state change before the page is read. Loops take the page and its popups away before
// the next kind, because dialogs are looked up by name alone.
struct Kind {
    const char* page;
    const char* row;
    const char* key;
    // Name of the state field that carries the total: "addgem" for the two recharge kinds,
    // "usegem" for the spending one.
    const char* total;
    const char* command;
    const char* totalLabel;
    // True where the page has a "chargeButton"; the spending page is the one without it.
    bool goTo;
};
const Kind kKinds[] = {
    {"AccchargeUi", "AccchargeCellUi", "acccharge", "addgem", "limactive.getaccrewards", "chargenum", true},
    {"AccspendUi", "AccspendCellUi", "accspend", "usegem", "limactive.getspendrewards", "spendnum", false},
    {"EverychargeUi", "EverychargeCellUi", "everycharge", "addgem", "limactive.geteveryrewards", "chargenum",
     true}};

// Twelve rows "1" to "12", row n at n hundred gems.
json twelveRows() {
    // A json object keeps its keys in text order, so "10", "11" and "12" come before "2" here. A
    // page that merely walked the table would fail the number-order check.
    json rows = json::object();
    // Row 3, for example, gets gem 300 and gift "4_3|3_1000".
    for (int n = 1; n <= 12; ++n)
        rows[std::to_string(n)] = {{"gem", n * 100}, {"gift", "4_" + std::to_string(n) + "|3_1000"}};
    return rows;
}

class GemThresholdPagesTest : public ActiveTest {
  protected:
    // The total is taken as json so that a test can send the number 250 or the text "300". The
    // keys of hadget are the rows already claimed, and the window runs for 7200 seconds from kNow.
    void state(const Kind& kind, const json& total, const json& hadget = json::object()) {
        activity({{kind.key,
                   {{"place", 0},
                    {"mshow", 1},
                    {"st", kNow},
                    {"et", kNow + 7200},
                    {kind.total, total},
                    {"hadget", hadget}}}});
    }
    // Works through the shared base class, so one helper serves all three kinds. The two frames
    // let the page build its first rows before a test looks for them.
    std::shared_ptr<GemThresholdUi> open(const Kind& kind) {
        auto ui = std::dynamic_pointer_cast<GemThresholdUi>(page(kind.page));
        runFrames(2);
        return ui;
    }
    // The node name is "row " plus the configuration key, which is also how a tap path such as
    // "row 2.getButton" reaches the button inside. Only rows already built can be found, so the
    // tests keep to low keys.
    GemThresholdCellUi* row(BaseUi& ui, const std::string& key) {
        return dynamic_cast<GemThresholdCellUi*>(find(ui, "row " + key));
    }
};

TEST_F(GemThresholdPagesTest, RowsComeInNumberOrderWithTheirButtonsByTheTotal) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.page);
        configs({{kind.key, twelveRows()}});
        // The total comes as text. With 300 gems and row 1 claimed, row 1 is disabled under the
        // claimed title, rows 2 and 3 (200 and 300) are enabled, and row 4 (400) is disabled under
        // the ordinary title. Row 3 shows that an exactly equal total is enough.
        state(kind, "300", {{"1", 1}});
        auto ui = open(kind);
        EXPECT_EQ(ui->rowKeys(),
                  (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
        EXPECT_EQ(text(*ui, kind.totalLabel), "300");
        struct Expect {
            const char* key;
            bool enabled;
            const char* title;
        } rows[] = {{"1", false, "GrowthPlanCellGet2"},
                    {"2", true, "GrowthPlanCellGet"},
                    {"3", true, "GrowthPlanCellGet"},
                    {"4", false, "GrowthPlanCellGet"}};
        // The page knows all twelve keys although fewer cells exist, so rowKeys() must not be
        // taken as a list of built rows.
        EXPECT_LT(ui->list()->loadedCount(), 12u) << "rows are built as they come into view";
        ASSERT_NE(row(*ui, "1"), nullptr);
        for (const auto& r : rows) {
            SCOPED_TRACE(r.key);
            // A row finds its data itself: one made alone shows what the page's row shows.
            auto cell = engine::ClassRegistry::instance().create<BaseUi>(kind.row, json::array({r.key}));
            scene->addChild(cell);
            runFrames(1);
            EXPECT_EQ(enabled(*cell, "getButton"), r.enabled);
            EXPECT_EQ(title(*cell, "getButton"), getlocal(r.title));
            // The label shows the threshold itself: key "4" gives 4 * 100, so "400".
            EXPECT_EQ(text(*cell, "acctitle2"), std::to_string(std::stoi(r.key) * 100));
            cell->removeFromParent();
        }
        EXPECT_EQ(enabled(*row(*ui, "1"), "getButton"), false);
        // The address serves as the cell's identity: a page that rebuilt its rows on each frame
        // would put another object here.
        GemThresholdCellUi* first = row(*ui, "1");
        runFrames(5);
        EXPECT_EQ(row(*ui, "1"), first) << "no rebuild while nothing changes";
        ui->removeFromParent();
    }
}

// The page is never reopened between the two states, so the button can only change through the
// page's own refresh.
TEST_F(GemThresholdPagesTest, ARowReachedWhileThePageIsOpenBecomesClaimable) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.page);
        configs({{kind.key, twelveRows()}});
        state(kind, 0);
        auto ui = open(kind);
        ASSERT_FALSE(enabled(*row(*ui, "1"), "getButton"));
        // Exactly row 1's threshold of 100, the lowest total that can enable it; configuration and
        // window stay as they were.
        state(kind, 100);
        runFrames(1);
        // The row is looked up again rather than kept from before, since a change of state may
        // replace the cell.
        EXPECT_TRUE(enabled(*row(*ui, "1"), "getButton"));
        EXPECT_EQ(text(*ui, kind.totalLabel), "100");
        ui->removeFromParent();
    }
}

// Covers two separate steps: the successful reply disables the button while the state still lists
// no claim, and the later state that names the row brings the claimed title.
TEST_F(GemThresholdPagesTest, AClaimDisablesAtOnceAndTheRebuiltRowReadsClaimed) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.page);
        configs({{kind.key, twelveRows()}});
        // 250 reaches rows 1 and 2 (100 and 200) but not row 3, so row 2 is the highest one that
        // can be claimed.
        state(kind, 250);
        auto ui = open(kind);
        ASSERT_TRUE(tap(*ui, "row 2.getButton"));
        const auto claims = sent(kind.command);
        ASSERT_EQ(claims.size(), 1u);
        // The mark is the row's key as text, "2", not a number.
        EXPECT_EQ(claims[0]["params"], (json{{"mark", "2"}}));
        answer();
        EXPECT_FALSE(enabled(*row(*ui, "2"), "getButton"));
        EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
        auto* popup =
            dynamic_cast<CommonRewardNewUi*>(BaseDialog::getDialogForName("CommonRewardNewUi").get());
        ASSERT_NE(popup, nullptr);
        // Closed here so that the next kind's lookup by name cannot find this popup and pass
        // without one of its own.
        popup->closeNoLead();

        // Same total, but row 2 is now in hadget: only the claim differs from the state the page
        // opened with.
        state(kind, 250, {{"2", 1}});
        runFrames(2);
        EXPECT_FALSE(enabled(*row(*ui, "2"), "getButton"));
        EXPECT_EQ(title(*row(*ui, "2"), "getButton"), getlocal("GrowthPlanCellGet2"));
        ui->removeFromParent();
    }
}

// A failed claim must leave the row usable, so the button is still enabled, a failure toast
// appears and no reward popup opens.
TEST_F(GemThresholdPagesTest, ARefusedClaimShowsTheFailureAndStaysEnabled) {
    const Kind& kind = kKinds[0];
    configs({{kind.key, twelveRows()}});
    state(kind, 250);
    auto ui = open(kind);
    ASSERT_TRUE(tap(*ui, "row 1.getButton"));
    // The second argument is the return code; a value other than 0 makes the reply a refusal.
    answer({}, 3);
    runFrames(1);
    EXPECT_EQ(newestToast(), getlocal("GetFail"));
    EXPECT_TRUE(enabled(*row(*ui, "1"), "getButton"));
    EXPECT_EQ(BaseDialog::getDialogForName("CommonRewardNewUi"), nullptr);
}

// The scene's hold on the page and the test's own pointer are both given up before the reply is
// delivered. The reply's handler therefore has to show the toast and popup without relying on a
// living page.
TEST_F(GemThresholdPagesTest, AReplyAfterThePageLeftStillShowsTheRewards) {
    const Kind& kind = kKinds[1];
    configs({{kind.key, twelveRows()}});
    state(kind, 250);
    auto ui = open(kind);
    ASSERT_TRUE(tap(*ui, "row 1.getButton"));
    ui->removeFromParent();
    ui.reset();
    answer();
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
    EXPECT_NE(BaseDialog::getDialogForName("CommonRewardNewUi"), nullptr);
}

// Opens the page with a state but no table: the row list is empty rather than an error, and the
// rows appear later without reopening.
TEST_F(GemThresholdPagesTest, AConfigurationThatComesLateBuildsTheRowsOnItsFirstFrame) {
    const Kind& kind = kKinds[2];
    state(kind, 250);
    auto ui = open(kind);
    EXPECT_TRUE(ui->rowKeys().empty());
    // 7200 is the window's length from kNow, as state() sets it.
    EXPECT_EQ(text(*ui, "alltimeLable"), activityTime(7200)) << "the header does not wait";
    configs({{kind.key, twelveRows()}});
    runFrames(2);
    EXPECT_EQ(ui->rowKeys().size(), 12u);
    EXPECT_NE(row(*ui, "1"), nullptr);
}

TEST_F(GemThresholdPagesTest, TwoPagesLeadToTheRechargeScreenAndTheSpendingPageHasNoWay) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.page);
        configs({{kind.key, twelveRows()}});
        state(kind, 0);
        auto ui = open(kind);
        // The presence of the button is compared with the table's flag, so the test fails both
        // when a recharge page loses it and when the spending page gains one.
        EXPECT_EQ(ui->findField("chargeButton") != nullptr, kind.goTo);
        if (kind.goTo) {
            EXPECT_EQ(title(*ui, "chargeButton"), getlocal("GrowthPlanGoToChage"));
            ASSERT_TRUE(tap(*ui, "chargeButton"));
            auto charge = BaseDialog::getDialogForName("ChargeDialog");
            ASSERT_NE(charge, nullptr);
            // Left open, this dialog would satisfy the next recharge kind's lookup even if its
            // button did nothing.
            charge->closeNoLead();
        }
        ui->removeFromParent();
    }
}

// No threshold table is set, as these texts do not depend on rows.
TEST_F(GemThresholdPagesTest, TheDailyPageShowsItsHintAndTheSpendingPageItsRichDescription) {
    state(kKinds[2], 0);
    auto daily = open(kKinds[2]);
    EXPECT_EQ(text(*daily, "timelimitLable"), getlocal("everychargetips"));
    state(kKinds[1], 0);
    auto spend = open(kKinds[1]);
    // The plain label is hidden and a node with "Rich" added to its name carries the text, so both
    // halves are checked.
    EXPECT_FALSE(spend->field("activityDescLabel")->isVisible());
    auto* rich = dynamic_cast<RichTextNode*>(find(*spend, "activityDescLabelRich"));
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->text(), getlocal("acccspendDes"));
}

TEST_F(GemThresholdPagesTest, TheFirstRechargeGiftStandsInFixedSlotsWithoutBounce) {
    auto ui = std::dynamic_pointer_cast<FirstRechargeUi>(page("FirstRechargeUi"));
    ListView* strip = ui->rewards();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->itemCount(), 4u) << "gameCfg.firstrecharge";
    EXPECT_EQ(strip->cellWidth(), 140);
    EXPECT_EQ(strip->cellHeight(), 100);
    EXPECT_FALSE(strip->isBounceEnabled());
    ASSERT_TRUE(tap(*ui, "GoToChargeButton"));
    EXPECT_NE(BaseDialog::getDialogForName("ChargeDialog"), nullptr);
}

// The strip is as wide as its 150-wide cells while they are few: 3 * 150 = 450 and 1 * 150 = 150.
// Five cells would need 750, but the width stays at 538.9.
TEST_F(GemThresholdPagesTest, TheFollowAccountStripNarrowsBelowFourRewards) {
    struct Case {
        const char* rewards;
        std::size_t cells;
        double width;
    } cases[] = {{"1_2_1006|3_188888|4_100", 3, 450},
                 {"1_2_1006", 1, 150},
                 {"1_2_1006|3_188888|4_100|4_5|3_10", 5, 538.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        // Set before the page is made, so that the strip is built from this case's rewards.
        GameConfigStore::instance().set("gameCfg", "wechatReward", c.rewards);
        auto ui = std::dynamic_pointer_cast<WeChatUi>(page("WeChatUi"));
        EXPECT_EQ(ui->rewards()->itemCount(), c.cells);
        EXPECT_DOUBLE_EQ(ui->field("listViewCell")->contentSize().width, c.width);
        EXPECT_EQ(ui->rewards()->cellWidth(), 150);
        ui->removeFromParent();
    }
}

TEST_F(GemThresholdPagesTest, TheFollowAccountPageSetsItsTextsAndTitleAndSendsNothing) {
    auto ui = page("WeChatUi");
    EXPECT_EQ(title(*ui, "rechargeButton"), getlocal("wechat_button_title"));
    EXPECT_FALSE(ui->field("activetitleLabel")->isVisible());
    // This local hides the fixture's title() helper for the rest of the test, so the button's
    // title has to be checked above it.
    auto* title = find(*ui, "fntTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->scaleX(), WeChatUi::kTitleScale);
    auto* rich = dynamic_cast<RichTextNode*>(find(*ui, "activityDescLabelRich"));
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->wrapWidth(), 380);
    // Counted after the page has opened, so that only requests caused by the tap would show.
    const auto before = requests().size();
    ASSERT_TRUE(tap(*ui, "rechargeButton"));
    EXPECT_EQ(requests().size(), before);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(GemThresholdPagesTest, ThePromptPanelLayoutBuilds) {
    auto prompt = showLayout("active", "WeChatPromptUi");
    EXPECT_EQ(prompt->field("rootPanel")->contentSize(), (engine::Size{463, 235}));
    EXPECT_NE(prompt->field("promptlabel"), nullptr);
}

}  // namespace
}  // namespace active_test
