// The milestone pages that no entry point opens: the seven-day plan (stage gate, titles, claimed steps
// leaving the list, the claim with the reply's rewards), ship collection and training (progress by
// quality or kind, the three button states, number order, the claim) and the victorious general (points,
// the rebuild, the way to the country battle).

#include <gtest/gtest.h>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/milestones/MilestonePageUi.h"
#include "app/ui/active/milestones/SevenPlanCellUi.h"
#include "app/ui/active/milestones/SevenPlanUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/ui/Label.h"

namespace active_test {
namespace {

using nlohmann::json;

// Expected colour of the remaining-time label in the two tests that give the activity 3600 seconds
// to run.
constexpr engine::Color4B kRed{255, 50, 50, 255};

// Tests feed the store through state() and cleared(), then look at a page, at a single row, or at
// both. A page or row that is already open is never told of a change: the test replaces the
// record, runs one frame and expects the open object to have caught up.
class MilestoneRowPagesTest : public ActiveTest {
  protected:
    // The stage goes in as text, and "0" stands for a player who has cleared nothing.
    static void cleared(const std::string& stage) { fill({{"challenge", {{"jmaxid", stage}}}}); }
    // Each call builds the whole record anew: started an hour ago, ending secondsLeft from now,
    // place 0. The given fields are merged last, so they win over these defaults; the seven-day
    // tests rely on this to turn place into 1.
    void state(const std::string& key, const json& fields, long long secondsLeft = 600) {
        json record = {{"place", 0}, {"st", kNow - 3600}, {"et", kNow + secondsLeft}};
        record.update(fields);
        activity({{key, record}});
    }
    // Builds one cell outside its list, by its registered class name and with the step key as its
    // only argument. The previous row leaves the scene first, so at most one row made here is
    // attached at a time; a test that wants a row to keep following the store must not call this
    // again before checking it.
    std::shared_ptr<BaseUi> row(const std::string& className, const std::string& key) {
        if (auto before = lastRow_.lock()) before->removeFromParent();
        auto cell = engine::ClassRegistry::instance().create<BaseUi>(className, json::array({key}));
        scene->addChild(cell);
        runFrames(1);
        lastRow_ = cell;
        return cell;
    }
    // Weak, so that the fixture does not keep a cell alive; if the last one is already gone, row()
    // simply has nothing to remove.
    std::weak_ptr<BaseUi> lastRow_;
};

TEST_F(MilestoneRowPagesTest, SevenDayStepsOpenWithTheClearedStageAndClaimedOnesLeaveTheList) {
    // Each stage id maps to a number and a locale key, the two arguments the step's title is built
    // from.
    const std::pair<std::string, std::pair<long long, std::string>> titles[] = {
        {"120113", {3, "challenge_indexName_9"}}, {"140113", {5, "challenge_indexName_17"}}};
    for (const auto& [cid, title] : titles)
        EXPECT_EQ(SevenPlanCellUi::stageTitle(cid), title);
    // The JSON object keeps its keys sorted as text, which gives s1, s10, s2. The expected order
    // therefore shows that the steps are sorted by the number after the letter.
    EXPECT_EQ(
        SevenPlanUi::stepOrder(json{{"s10", {{"cid", "1"}}}, {"s2", {{"cid", "1"}}}, {"s1", {{"cid", "1"}}}}),
        (std::vector<std::string>{"s1", "s2", "s10"}));

    // An empty r means that no step has been claimed, so the page must list all seven.
    state("sevenday", {{"place", 1}, {"r", json::object()}}, 3600);
    cleared("120113");
    auto ui = std::dynamic_pointer_cast<SevenPlanUi>(page("SevenPlanUi"));
    EXPECT_EQ(text(*ui, "active_time"), getlocal("days", {7}));
    EXPECT_EQ(ui->field<engine::Label>("alltimeLable")->textColor(), kRed);
    EXPECT_EQ(ui->listed(), (std::vector<std::string>{"s1", "s2", "s3", "s4", "s5", "s6", "s7"}));
    // Stage 120113 is far enough for s1 and not for s2, so the two rows show both sides of the
    // gate under the same record.
    EXPECT_TRUE(enabled(*row("SevenPlanCellUi", "s1"), "GetButton"));
    auto second = row("SevenPlanCellUi", "s2");
    EXPECT_FALSE(enabled(*second, "GetButton"));
    EXPECT_EQ(text(*second, "titleLabel"),
              getlocal("activeSevenPlanCellTitle", {3, getlocal("challenge_indexName_12")}));
    EXPECT_EQ(second->field("rewardPanel")->children().size(), 3u);

    cleared("0");
    EXPECT_FALSE(enabled(*row("SevenPlanCellUi", "s1"), "GetButton")) << "nothing cleared reads 100101";

    // Claims are kept in r under the step's key. The page opened above is still the one under
    // test: after one frame its list must drop from seven steps to six and begin with s2. The size
    // is asserted first because front() needs a list that is not empty.
    state("sevenday", {{"place", 1}, {"r", {{"s1", 1}}}});
    runFrames(1);
    ASSERT_EQ(ui->listed().size(), 6u);
    EXPECT_EQ(ui->listed().front(), "s2");
}

TEST_F(MilestoneRowPagesTest, ASevenDayClaimShowsTheRewardsOfTheReply) {
    // s1 needs both conditions to be claimable: no entry in r and a cleared stage that reaches it.
    state("sevenday", {{"place", 1}, {"r", json::object()}});
    cleared("120113");
    auto first = row("SevenPlanCellUi", "s1");
    ASSERT_TRUE(tap(*first, "GetButton"));
    const auto claims = sent("active.activesevenday");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["params"], (json{{"sid", "s1"}}));
    // The second argument is the reply's code, and a code other than 0 is a refusal. The button
    // has to stay enabled because the same row is tapped again below.
    answer({}, 1);
    EXPECT_TRUE(enabled(*first, "GetButton")) << "a refusal leaves the row";
    EXPECT_EQ(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr);
    ASSERT_TRUE(tap(*first, "GetButton"));
    // This reply holds only rewards and state() is not called again, so the row must switch its
    // button off on the successful answer itself.
    answer({{"rewards", "4_77"}});
    EXPECT_FALSE(enabled(*first, "GetButton"));
    EXPECT_NE(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr);
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
}

TEST_F(MilestoneRowPagesTest, ShipCollectionStepsFollowTheCountOfTheirQuality) {
    // Progress is counted per quality: seven ships of quality 2, none of any other. Step 1 asks
    // for five of quality 2, so 7 >= 5 opens it, while steps 2 and 3 stay shut.
    state("tankcollect", {{"collect", {{"2", 7}}}, {"hadget", json::object()}});
    auto ui = std::dynamic_pointer_cast<TankCollectUi>(page("TankCollectUi"));
    // state() gives this record an end 600 seconds away, yet both time labels must show the text
    // for an activity without an end.
    EXPECT_EQ(text(*ui, "active_time"), getlocal("lastforver"));
    EXPECT_EQ(text(*ui, "alltimeLable"), getlocal("lastforver"));
    EXPECT_EQ(ui->keys().front(), "1") << "the table's note is no step";
    const std::pair<const char*, bool> steps[] = {{"1", true}, {"2", false}, {"3", false}};
    for (const auto& [key, claimable] : steps) {
        SCOPED_TRACE(key);
        EXPECT_EQ(enabled(*row("TankCollectCellUi", key), "getButton"), claimable);
    }
    auto first = row("TankCollectCellUi", "1");
    EXPECT_EQ(text(*first, "acctitle1"), getlocal("tankcollectCelldes", {5, getlocal("quality_2")}));
    ASSERT_TRUE(tap(*first, "getButton"));
    // The claim names the step by its key, as text. Using at(0) makes a missing request throw and
    // fail the test instead of reading past the end.
    EXPECT_EQ(sent("active.getcollectrewards").at(0)["params"], (json{{"mark", "1"}}));
    // No rewards are passed with this answer, unlike the seven-day claim, and the reward dialog is
    // still expected.
    answer();
    EXPECT_NE(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr);
    // hadget is keyed by step while collect is keyed by quality. The row on screen must move to
    // its third state: disabled, with the claimed title on the button.
    state("tankcollect", {{"collect", {{"2", 7}}}, {"hadget", {{"1", 1}}}});
    runFrames(1);
    EXPECT_FALSE(enabled(*first, "getButton"));
    EXPECT_EQ(title(*first, "getButton"), getlocal("GrowthPlanCellGet2"));
}

TEST_F(MilestoneRowPagesTest, TrainingStepsCountTheirKindInNumberOrderAndTheListFollowsClaims) {
    // As object keys the steps sort as 1, 10, 2, so the expected 1, 2, 10 proves number order. The
    // table is set before the page is made, which reads it for its list.
    configs({{"train",
              {{"1", {{"num", 1}, {"trainType", 1}, {"reward", "4_10"}}},
               {"10", {{"num", 9}, {"trainType", 3}, {"reward", "4_10"}}},
               {"2", {{"num", 5}, {"trainType", 2}, {"reward", "4_10|3_5000"}}}}}});
    // trainNum counts by trainType, not by step. Step 2 wants five of kind 2 and has three, so its
    // text carries 5, 3, 5 and its button is off.
    state("train", {{"mshow", 1}, {"trainNum", {{"2", 3}}}, {"hadget", json::object()}}, 3600);
    auto ui = std::dynamic_pointer_cast<TrainUi>(page("TrainUi"));
    EXPECT_EQ(ui->keys(), (std::vector<std::string>{"1", "2", "10"}));
    EXPECT_EQ(ui->field<engine::Label>("alltimeLable")->textColor(), kRed);
    EXPECT_EQ(ui->listView()->cellHeight(), 200);
    auto step = row("TrainCellUi", "2");
    EXPECT_EQ(text(*step, "acctitle1"), getlocal("trainCell_desc2", {5, 3, 5}));
    EXPECT_FALSE(enabled(*step, "getButton"));
    // Five of five is enough: reaching the number exactly opens the step.
    state("train", {{"mshow", 1}, {"trainNum", {{"2", 5}}}, {"hadget", json::object()}}, 3600);
    runFrames(1);
    EXPECT_TRUE(enabled(*step, "getButton"));
    // Taken after the progress update, so that only the claim lies between the two looks at the
    // list. The address is kept for comparison alone, since the rebuild may destroy the cell
    // behind it.
    const auto before = ui->listView()->cells().front().get();
    state("train", {{"mshow", 1}, {"trainNum", {{"2", 5}}}, {"hadget", {{"2", 1}}}}, 3600);
    runFrames(1);
    EXPECT_NE(ui->listView()->cells().front().get(), before) << "a new claim rebuilds the list";
    EXPECT_EQ(ui->listView()->cells().size(), 3u) << "claimed steps stay";
}

TEST_F(MilestoneRowPagesTest, VictoriousGeneralThresholdsShowThePointsAndStepByNumber) {
    // The points for a win and a loss, 10 and 5, go into the page's rule text; the thresholds 100,
    // 200 and 1000 belong to steps 1, 2 and 10.
    configs({{"vicgeneral",
              {{"points", {{"win", 10}, {"lose", 5}}},
               {"rewards",
                {{"1", {{"points", 100}, {"r", "4_10"}}},
                 {"10", {{"points", 1000}, {"r", "4_10"}}},
                 {"2", {{"points", 200}, {"r", "4_20"}}}}}}}});
    // 120 points lie between the first two thresholds: 120 >= 100 opens step 1, 120 < 200 keeps
    // step 2 shut.
    state("vicgeneral", {{"mshow", 1}, {"point", 120}, {"hadget", json::object()}});
    auto ui = std::dynamic_pointer_cast<VicgeneralUi>(page("VicgeneralUi"));
    EXPECT_EQ(ui->keys(), (std::vector<std::string>{"1", "2", "10"}));
    EXPECT_EQ(text(*ui, "chargenum"), getlocal("vicgeneralcharge", {10, 5}));
    EXPECT_EQ(text(*ui, "nowranknum"), "120");
    EXPECT_TRUE(enabled(*row("VicgeneralCellUi", "1"), "getButton"));
    auto second = row("VicgeneralCellUi", "2");
    EXPECT_FALSE(enabled(*second, "getButton"));
    EXPECT_EQ(text(*second, "acctitle1"), getlocal("vicgeneralcelldes", {200}));
    // Exactly 200 points, the threshold of step 2, must be enough to claim it.
    state("vicgeneral", {{"mshow", 1}, {"point", 200}, {"hadget", json::object()}});
    runFrames(1);
    ASSERT_TRUE(tap(*second, "getButton"));
    EXPECT_EQ(sent("limactive.getvicgeneralrewards").at(0)["params"], (json{{"mark", "2"}}));
    answer();
    EXPECT_FALSE(enabled(*second, "getButton"));
    EXPECT_NE(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr);
}

// One page is tapped under five settings, and each tap must end in exactly one of three ways: the
// "unopened" toast, the notice, or the map.
TEST_F(MilestoneRowPagesTest, TheCountryBattleButtonRefusesOrOpensTheNoticeOrTheMap) {
    int notices = 0;
    engine::ClassRegistry::instance().add<BaseUi>("CountryBattleNotOpenDialog", [&notices](const json&) {
        ++notices;
        return std::shared_ptr<BaseUi>();
    });
    state("vicgeneral", {{"mshow", 1}, {"point", 0}});
    auto ui = page("VicgeneralUi");
    // A needed level of 0 refuses even at level 60 with the switch on, and a switch of 0 refuses
    // at any level tried. A switch that is absent counts as on; then the level decides, 20 < 21
    // giving the notice and 21 the map.
    struct Case {
        const char* name;
        json switches;
        int needLevel;
        int level;
        bool refused;
        int notices;
        bool map;
    } cases[] = {
        {"no level opens it", {{"funCountry", 1}}, 0, 60, true, 0, false},
        {"switch off, level 21", {{"funCountry", 0}}, 21, 21, true, 0, false},
        {"switch off, level 20", {{"funCountry", 0}}, 21, 20, true, 0, false},
        {"no switch, level 20", json::object(), 21, 20, false, 1, false},
        {"no switch, level 21", json::object(), 21, 21, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices = 0;
        // Old toasts and an open map go first, so that what is found after the tap belongs to this
        // case.
        CommonDialogTool::removeAllTips();
        if (auto map = BaseDialog::getDialogForName("CountryBattleDialog")) map->close();
        runFrames(1);
        GameConfigStore::instance().set("bigSwitchCfg", "countryBattleNeedLevel", c.needLevel);
        // Clearing must come before the update: the fourth case brings an empty object, and
        // without the clear the funCountry 0 of the third case could still be in force.
        SwitchRecord::instance().clear();
        SwitchRecord::instance().update(c.switches);
        fill({{"user", {{"level", c.level}}}});
        ASSERT_TRUE(tap(*ui, "chargeButton"));
        // Comparing with the expected flag checks both directions: the outcomes a case does not
        // want must be absent too.
        EXPECT_EQ(newestToast() == getlocal("unopened"), c.refused);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(BaseDialog::getDialogForName("CountryBattleDialog") != nullptr, c.map);
    }
}

}  // namespace
}  // namespace active_test
