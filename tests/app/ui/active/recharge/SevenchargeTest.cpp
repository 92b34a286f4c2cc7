// The two seven-day recharge pages: the day rows in numeric order, the three states of a claim button,
// the rebuild on a new claimed mark, the special rewards (ship name, the six states of the new page's
// claim button, its popups and glow), the claims and their replies, also after the hub dropped the page.

#include <gtest/gtest.h>

#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/recharge/SevenchargeCellUi.h"
#include "app/ui/active/recharge/SevenchargeNewCellUi.h"
#include "app/ui/active/recharge/SevenchargeNewUi.h"
#include "app/ui/active/recharge/SevenchargeUi.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "app/ui/paper/PaperIconUi.h"
#include "engine/core/JsonRead.h"

namespace active_test {
namespace {

using nlohmann::json;

// Day n pays "4_" with 10 times n, plus "3_1000", so day 3 holds "4_30|3_1000". The json object
// keeps its string keys in string order, where "10" comes before "2", so numeric order has to be
// made by the page.
json days(int count) {
    json rewards = json::object();
    for (int day = 1; day <= count; ++day)
        rewards[std::to_string(day)] = "4_" + std::to_string(10 * day) + "|3_1000";
    return rewards;
}

class SevenchargeTest : public ActiveTest {
  protected:
    // isget and hadget are passed on untouched, which lets a test store a string, a boolean or an
    // unusual number as a mark.
    void seven(const json& isget, const json& hadget, int dayCount = 7,
               const std::string& special = "6_1_46") {
        configs({{"sevencharge", {{"gemRewards", days(dayCount)}, {"specialRewards", special}}}});
        activity({{"sevencharge",
                   {{"place", 0}, {"st", kNow}, {"et", kNow + 600}, {"isget", isget}, {"hadget", hadget}}}});
    }
    std::shared_ptr<SevenchargeCellUi> row(const std::string& key) {
        auto cell = show<SevenchargeCellUi>(key);
        runFrames(1);
        return cell;
    }
    // The shared pointer from the lookup is dropped on return, so the result owns nothing and is
    // good only while the dialog is held elsewhere. It is null when the name is not found or the
    // type is another one.
    static const CommonRewardNewUi* popup() {
        return dynamic_cast<CommonRewardNewUi*>(BaseDialog::getDialogForName("CommonRewardNewUi").get());
    }
};

TEST_F(SevenchargeTest, DayKeysSortAsNumbersAndRowsTakeTheirOwnHeight) {
    // Seven days read the same in string order and in numeric order. Ten days tell the two apart,
    // because as strings "10" would stand between "1" and "2".
    for (int count : {7, 10}) {
        SCOPED_TRACE(count);
        seven(json::object(), json::object(), count);
        auto ui = std::static_pointer_cast<SevenchargeUi>(page("SevenchargeUi"));
        std::vector<std::string> expected;
        for (int day = 1; day <= count; ++day)
            expected.push_back(std::to_string(day));
        EXPECT_EQ(ui->dayKeys(), expected);
        ASSERT_TRUE(ui->dayList());
        EXPECT_DOUBLE_EQ(ui->dayList()->cellHeight(), 200);
        EXPECT_EQ(ui->dayList()->cells().size(), static_cast<std::size_t>(count));
        ui->removeFromParent();
    }
}

TEST_F(SevenchargeTest, ADayIsReachedByAnyIsgetValueAndClaimedOnlyByTheNumberOne) {
    // An isget of 0 or 1 counts as reached, a stored false does not. Only the number 1 in hadget
    // closes a reached day: the string "1" and the number 2 leave the button enabled. A claimed
    // mark without an isget entry disables the button but keeps the unclaimed title.
    struct Case {
        json isget, hadget;
        bool enabled;
        bool claimedTitle;
    } cases[] = {
        {{{"1", 0}}, json::object(), true, false},  {{{"1", 1}}, {{"1", "1"}}, true, false},
        {{{"1", 1}}, {{"1", 2}}, true, false},      {{{"1", 1}}, {{"1", 1}}, false, true},
        {json::object(), {{"1", 1}}, false, false}, {{{"1", false}}, json::object(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isget.dump() + " " + c.hadget.dump());
        seven(c.isget, c.hadget);
        auto cell = row("1");
        EXPECT_EQ(enabled(*cell, "getButton"), c.enabled);
        EXPECT_EQ(title(*cell, "getButton"),
                  getlocal(c.claimedTitle ? "GrowthPlanCellGet2" : "GrowthPlanCellGet"));
        cell->removeFromParent();
    }
}

TEST_F(SevenchargeTest, TheShipNameComesFromTheSpecialRewardAndSeveralItemsShowTheMissingMark) {
    seven(json::object(), json::object(), 7, "6_1_46");
    auto ui = page("SevenchargeUi");
    EXPECT_EQ(text(*ui, "shipNameLabel"), getlocal("tank46"));
    ui->removeFromParent();
    // Cut at the underscores, "6_1_46|4_10" has "46|4" as its third piece, and that whole piece
    // ends up behind "tank" in the text key.
    seven(json::object(), json::object(), 7, "6_1_46|4_10");
    auto several = page("SevenchargeUi");
    EXPECT_EQ(text(*several, "shipNameLabel"), getlocal("tank46|4"));
}

TEST_F(SevenchargeTest, ANewClaimedMarkRebuildsTheListAndAConfigurationArrivingLateBuildsIt) {
    activity({{"sevencharge", {{"place", 0}, {"st", kNow}, {"et", kNow + 600}, {"isget", {{"spc", 1}}}}}});
    auto ui = std::static_pointer_cast<SevenchargeUi>(page("SevenchargeUi"));
    EXPECT_TRUE(ui->dayKeys().empty());
    EXPECT_TRUE(enabled(*ui, "getPaperButton"));
    EXPECT_FALSE(text(*ui, "active_time").empty()) << "the texts show before the configuration";
    seven({{"spc", 1}}, json::object());
    runFrames(1);
    EXPECT_EQ(ui->dayList()->cells().size(), 7u);
    runFrames(30);
    // The table of days is the same before and after the claim, so a rebuild cannot be seen in the
    // contents. Comparing this old front row with the new one shows it.
    const auto firstRow = ui->dayList()->cells().front();
    seven({{"spc", 1}}, {{"spc", 1}});
    runFrames(1);
    EXPECT_NE(ui->dayList()->cells().front(), firstRow) << "claiming spc rebuilds the day list";
    EXPECT_FALSE(enabled(*ui, "getPaperButton"));
    EXPECT_EQ(title(*ui, "getPaperButton"), getlocal("GrowthPlanCellGet2"));
}

TEST_F(SevenchargeTest, ADayClaimCallsBackAtOnceThenShowsTheDaysRewards) {
    seven({{"2", 1}}, json::object());
    std::vector<std::string> called;
    auto cell = show<SevenchargeCellUi>("2", [&](const std::string& key) { called.push_back(key); });
    runFrames(1);
    ASSERT_TRUE(tap(*cell, "getButton"));
    // Checked before answer() is called, so the callback must come from the tap itself and not
    // from the reply.
    EXPECT_EQ(called, std::vector<std::string>{"2"});
    ASSERT_EQ(sent("limactive.getsevenrewards").size(), 1u);
    EXPECT_EQ(sent("limactive.getsevenrewards").back()["params"], json({{"mark", "2"}}));
    answer();
    EXPECT_FALSE(enabled(*cell, "getButton"));
    ASSERT_TRUE(popup());
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
}

TEST_F(SevenchargeTest, ARefusedDayClaimToastsAndAReplyAfterThePageWentStillShowsItsPopup) {
    seven({{"1", 1}, {"spc", 1}}, json::object());
    auto cell = row("1");
    tap(*cell, "getButton");
    answer(json::object(), 12);
    EXPECT_EQ(newestToast(), getlocal("GetFail"));
    EXPECT_TRUE(enabled(*cell, "getButton"));

    auto ui = page("SevenchargeUi");
    ASSERT_TRUE(tap(*ui, "getPaperButton"));
    ui->removeFromParent();
    // removeFromParent gives up the scene's hold on the page and reset gives up the test's own.
    // Without the reset the page would still be alive when the reply arrives, and a reply without
    // its page would not be exercised.
    ui.reset();
    answer();
    auto dialog = std::dynamic_pointer_cast<CommonGetRewardDialog>(
        BaseDialog::getDialogForName("CommonGetRewardDialog"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->rewards(), "6_1_46");
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
}

TEST_F(SevenchargeTest, TheBadgeFollowsTheDaysAndIgnoresTheSpecialReward) {
    auto& badges = RedPointCenter::instance();
    seven({{"spc", 1}}, json::object());
    EXPECT_FALSE(badges.get("REDPOINT_ACTIVE_SEVENCHARGE")) << "an available special reward lights nothing";
    seven({{"3", 0}}, json::object());
    EXPECT_TRUE(badges.get("REDPOINT_ACTIVE_SEVENCHARGE"));
    seven({{"3", 0}}, {{"3", 1}});
    EXPECT_FALSE(badges.get("REDPOINT_ACTIVE_SEVENCHARGE"));
}

class SevenchargeNewTest : public SevenchargeTest {
  protected:
    // hadget comes before isget here, the other way round from seven(), and both are json, so
    // swapped arguments would still compile. The special rewards are an object keyed by the totals
    // 3 and 5 instead of one string.
    void state(double total, const json& hadget, const json& isget = json::object()) {
        configs({{"newsevencharge",
                  {{"gemRewards", days(7)},
                   {"specialRewards", {{"3", "1_5_1076|4_100"}, {"5", "26_1_10100"}}}}}});
        activity({{"newsevencharge",
                   {{"place", 0},
                    {"st", kNow},
                    {"et", kNow + 600},
                    {"total", total},
                    {"isget", isget},
                    {"hadget", hadget}}}});
    }
};

TEST_F(SevenchargeNewTest, TheSpecialButtonTicksAndGlowFollowTheSixRows) {
    using S = SevenchargeNewUi::SpecialState;
    // The flags in shown stand in the order enabled, tick3, tick5, glow. Below a total of 3
    // nothing shows, even with both marks. The mark spc3 counts by being present: a value of 0
    // still ticks it at a total of 4. At 5 with only spc5 marked, the reward for 3 is still open,
    // so the button is enabled and glows while neither tick shows.
    struct Case {
        double total;
        json hadget;
        S shown;
    } cases[] = {
        {2, {{"spc3", 1}, {"spc5", 1}}, {false, false, false, false}},
        {3, json::object(), {true, false, false, true}},
        {4, {{"spc3", 0}}, {false, true, false, false}},
        {5, {{"spc5", 1}}, {true, false, false, true}},
        {6, {{"spc3", 1}}, {true, true, false, true}},
        {8, {{"spc3", 1}, {"spc5", 1}}, {false, true, true, false}},
    };
    auto ui = page("SevenchargeNewUi");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        state(c.total, c.hadget);
        runFrames(1);
        // The new local has the same name as the fixture's method and hides it within its own
        // initializer, so the call needs this->.
        auto* button = this->button(*ui, "getPaperButton");
        EXPECT_EQ(button->isEnabled(), c.shown.enabled);
        EXPECT_EQ(ui->field("haveSprite1")->isVisible(), c.shown.tick3);
        EXPECT_EQ(ui->field("haveSprite2")->isVisible(), c.shown.tick5);
        // The page stays open through all rows, and the fourth and fifth both glow, so a refresh
        // that added a glow without removing the old one would count 2 here.
        int glows = 0;
        for (const auto& child : button->children())
            glows += child->tag() == SevenchargeNewUi::kGlowTag;
        EXPECT_EQ(glows, c.shown.glow ? 1 : 0) << "one glow at most";
    }
    for (int segment = 1; segment <= SevenchargeNewUi::kSegments; ++segment)
        EXPECT_TRUE(ui->field("day" + std::to_string(segment) + "Image")->isVisible())
            << "a total of 8 shows all seven";
    EXPECT_EQ(text(*ui, "cumulativeLabel"), getlocal("newsevencharge_Cumulative", {8}));
}

TEST_F(SevenchargeNewTest, TheSpecialClaimShowsTheRewardsThatWereDue) {
    struct Case {
        double total;
        json hadget;
        const char* shown;
    } cases[] = {
        {3, json::object(), "1_5_1076|4_100"},
        {5, json::object(), "1_5_1076|4_100|26_1_10100"},
        {6, {{"spc3", 1}}, "26_1_10100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        state(c.total, c.hadget);
        auto ui = page("SevenchargeNewUi");
        ASSERT_TRUE(tap(*ui, "getPaperButton"));
        const auto claims = sent("limactive.getnewsevencharge");
        ASSERT_FALSE(claims.empty());
        EXPECT_EQ(claims.back()["params"], json({{"spc", 1}})) << "no mark for the special claim";
        answer();
        ASSERT_TRUE(popup());
        EXPECT_EQ(static_cast<const CommonRewardNewUi*>(popup())->listView()->cells().size(),
                  parseReward(c.shown).size());
        // popup() looks the dialog up by name, so one left open from this row would satisfy the
        // next row's check even if its claim showed nothing.
        BaseDialog::closeAllDialog();
        runFrames(30);
        ui->removeFromParent();
    }
}

TEST_F(SevenchargeNewTest, DayRowsStayClaimableUnlessClaimedWithOneAndClaimWithSpcZero) {
    state(1, {{"1", 2}}, {{"1", 1}});
    auto cell = show<SevenchargeNewCellUi>("1");
    runFrames(1);
    EXPECT_TRUE(enabled(*cell, "getButton")) << "a hadget of 2 stays claimable";
    ASSERT_TRUE(tap(*cell, "getButton"));
    // Day claims and the special claim share one request: a day sends its key as a string with spc
    // 0, the special claim sends spc 1 and no mark.
    EXPECT_EQ(sent("limactive.getnewsevencharge").back()["params"], json({{"mark", "1"}, {"spc", 0}}));
}

TEST_F(SevenchargeNewTest, TheTwoInformationTapsOpenTheItemBoxAndTheShipsCatalogueView) {
    state(3, json::object());
    auto ui = page("SevenchargeNewUi");
    auto* ship = dynamic_cast<PaperIconUi*>(ui->findField("paperIconUi"));
    ASSERT_TRUE(ship);
    // 10100 is the last piece of the reward for a total of 5, "26_1_10100". Its paper id is read
    // from tankCfg, so the test need not repeat the configured value.
    EXPECT_EQ(ship->paperId(), engine::valueText(engine::member(tankCfg::get("10100"), "paperId")));
    ASSERT_TRUE(tap(*ui, "commonItemButton"));
    auto box =
        std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::getDialogForName("CommonMsgBoxDialog"));
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->getButtonByIndex(1));
    box->close();
    runFrames(30);
    ASSERT_TRUE(tap(*ui, "paperIconButton"));
    auto detail =
        std::dynamic_pointer_cast<CampTankDetailDialog>(BaseDialog::getDialogForName("CampTankDetailDialog"));
    ASSERT_TRUE(detail);
}

TEST_F(SevenchargeNewTest, ADueSpecialRewardLightsTheBadgeWhateverTheDays) {
    auto& badges = RedPointCenter::instance();
    state(3, json::object(), json::object());
    EXPECT_TRUE(badges.get("REDPOINT_ACTIVE_NEWSEVENCHARGE"));
    // A total of 4 is short of the reward for 5 and the one for 3 is claimed, so nothing special
    // is due, and day 2 is reached but claimed. The last step lights the badge through day 5,
    // whose isget is 0.
    state(4, {{"spc3", 1}, {"2", 1}}, {{"2", 1}});
    EXPECT_FALSE(badges.get("REDPOINT_ACTIVE_NEWSEVENCHARGE"));
    state(4, {{"spc3", 1}}, json::object());
    EXPECT_FALSE(badges.get("REDPOINT_ACTIVE_NEWSEVENCHARGE")) << "no reached day keeps the badge";
    state(4, {{"spc3", 1}}, {{"5", 0}});
    EXPECT_TRUE(badges.get("REDPOINT_ACTIVE_NEWSEVENCHARGE"));
}

}  // namespace
}  // namespace active_test
