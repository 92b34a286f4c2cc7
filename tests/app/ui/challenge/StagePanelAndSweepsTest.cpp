// The stage panel's drops and numbers, the sweep choice and the sweep results: their titles and counts,
// their buttons and callbacks, the rows of a reply and sweeping again.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GateFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/challenge/ChallengeNewSideUi.h"
#include "app/ui/challenge/ChallengeSweepRewardDialog.h"
#include "app/ui/challenge/ChallengeSweepRewardUi.h"
#include "app/ui/challenge/ChallengeSweepSelectDialog.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "support/CaseNames.h"

namespace gate_test {
namespace {

using nlohmann::json;

// --- Stage panel

TEST_F(GateTest, ThePanelShowsTheStagesDropsAndFollowsTheModelEveryFrame) {
    auto panel = show<ChallengeNewSideUi>();
    panel->setChallengeId("100201");
    runFrames(1);
    auto* row = panel->field("rewardlistPanel");
    ASSERT_EQ(row->children().size(), 2u);
    // The drops are laid out from the caption's x: half a scaled cell less 15 to the first centre,
    // then a scaled cell plus 60 to the next. With a cell 100 wide the scaled width is 80, so the
    // two stand 25 and 165 to the right.
    const double captionX = panel->field("dropLabel")->position().x;
    for (int i = 0; i < 2; ++i) {
        auto* cell = dynamic_cast<CommonItemCellUi*>(row->children()[i].get());
        ASSERT_NE(cell, nullptr);
        const double width = cell->contentSize().width * 0.8;
        EXPECT_DOUBLE_EQ(cell->position().x, captionX + width / 2 - 15 + i * (width + 60));
        EXPECT_DOUBLE_EQ(cell->scaleX(), 0.8);
        EXPECT_FALSE(cell->field("desLabel")->isVisible());
        EXPECT_FALSE(cell->field("numLabel")->isVisible());
    }
    EXPECT_EQ(text(*panel, "leftNum"), "99/99");
    EXPECT_EQ(text(*panel, "needOilNum"), "5");
    EXPECT_EQ(text(*panel, "goldNumLabel"), "270") << "no military-rank bonus";
    EXPECT_EQ(text(*panel, "expNumLabel"), "230");

    // No setter follows the update: the next frame alone must bring the new count. The middle
    // number of the entry holds the attacks made, so 99 - 5 leaves 94.
    json record = loginRecord();
    record["jinfo"]["100201"] = {0, 5, 0};
    Challenge::instance().update(record);
    runFrames(1);
    EXPECT_EQ(text(*panel, "leftNum"), "94/99");

    // The drops are rebuilt inside setChallengeId, so no frame is needed here; the row stays the
    // same node and only its children change.
    panel->setChallengeId("100101");
    EXPECT_TRUE(row->children().empty()) << "a stage without drops shows an empty row";
    panel->setChallengeId("999999");
    runFrames(1);
    EXPECT_EQ(text(*panel, "leftNum"), "94/99") << "a stage without a row leaves the numbers";
}

// --- Sweep choice

TEST_F(GateTest, TheChoiceOffersOneAndAtMostFiveAndCallsTheChosenCallbackOnce) {
    // The number offered is the smaller of what is left and five: 8 gives 5, 3 gives 3. The first
    // pair is written out so that the braced ones after it take its type.
    for (const auto& [leftNum, offered] : {std::pair{3LL, 3}, {8LL, 5}, {0LL, 0}}) {
        SCOPED_TRACE(leftNum);
        int ones = 0, many = 0;
        auto choice = BaseUi::make<ChallengeSweepSelectDialog>(
            leftNum, [&] { ++ones; }, [&] { ++many; });
        choice->show();
        runFrames(1);
        EXPECT_EQ(choice->field<engine::Button>("sweepButton")->titleText(),
                  getlocal("challenge_muti_saodang", {1}));
        EXPECT_EQ(choice->field<engine::Button>("sweepFiveButton")->titleText(),
                  getlocal("challenge_muti_saodang", {offered}));
        // Even with one left, this button runs its own callback and not the one for a single
        // sweep.
        choice->setLeftNum(1);
        ASSERT_TRUE(tap(*choice, "sweepFiveButton"));
        EXPECT_EQ(many, 1);
        EXPECT_EQ(ones, 0);
        EXPECT_EQ(choice->parent(), nullptr);
    }
}

TEST_F(GateTest, AChoiceWithoutACallbackStaysAndTheSweepsLeftFollowTheModel) {
    int ones = 0;
    auto choice = BaseUi::make<ChallengeSweepSelectDialog>(
        5, [&] { ++ones; }, nullptr);
    choice->show();
    runFrames(1);
    EXPECT_EQ(text(*choice, "infoLabel"), getlocal("challenge_leftSweepItemCount", {148}));
    ASSERT_TRUE(tap(*choice, "sweepFiveButton"));
    EXPECT_NE(choice->parent(), nullptr) << "no callback: nothing happens";

    // The label is worked out again from the player's data on the next frame: at VIP 8 the number
    // gives way to the vip_times text, without the dialog being told.
    Player::instance().set("vip", 8);
    runFrames(1);
    EXPECT_EQ(text(*choice, "infoLabel"), getlocal("challenge_leftSweepItemCount", {getlocal("vip_times")}));

    touch.tapAt({20, 20});
    EXPECT_EQ(choice->parent(), nullptr) << "a tap beside the box closes it";
    EXPECT_EQ(ones, 0);
}

// --- Sweep results

struct ResultCase {
    std::string name;
    std::string stage;
    bool elite;
    long long attacked;
    long long swept;
    long long again;
    std::string left;
};

// The number offered again is capped by the attacks left, and its ceiling depends on the sweep
// just done: one stays one, more than one asks for five. So 99 - 59 = 40 turns 3 into 5, 99 - 97 =
// 2 turns 5 into 2, and 99 - 120 is held at 0 instead of -21.
const ResultCase kResults[] = {
    {"OneSweepAsksForOneAgain", "100102", false, 10, 1, 1, "89/99"},
    {"ThreeSweepsAskForFiveAgain", "100102", false, 59, 3, 5, "40/99"},
    {"SeveralWithTwoLeftAskForTwo", "100102", false, 97, 5, 2, "2/99"},
    {"AnEliteStageWithNoneLeftIsDimmed", "100001", true, 3, 3, 0, "0/3"},
    {"MoreAttacksCountedThanAllowedIsNone", "100102", false, 120, 1, 0, "0/99"},
};

class SweepResultTest : public GateTest, public testing::WithParamInterface<ResultCase> {};

TEST_P(SweepResultTest, CountsTheSweepAgainFromTheRightTable) {
    const ResultCase& c = GetParam();
    json record = loginRecord();
    // An elite stage lives in sinfo with two numbers, the other in jinfo with three; the second is
    // the attack count in both. Reading the wrong table would miss this update and show in the
    // label below.
    record[c.elite ? "sinfo" : "jinfo"][c.stage] = c.elite ? json{3, c.attacked} : json{3, c.attacked, 0};
    Challenge::instance().update(record);
    auto dialog = BaseUi::make<ChallengeSweepRewardDialog>(
        json::array({"3_1500"}), 1500, 120, json{{"id", c.stage}, {"num", c.swept}, {"isE", c.elite}});
    dialog->show();
    runFrames(1);
    // The dialog overwrites the num it was given: the case that passes in 3 must read 5 here, and
    // the button announces the same number.
    EXPECT_EQ(dialog->dataTB()["num"], c.again);
    auto* again = dialog->field<engine::Button>("replaceButton");
    EXPECT_EQ(again->titleText(),
              c.again == 0 ? getlocal("challenge_saodang") : getlocal("challenge_muti_saodang", {c.again}));
    EXPECT_EQ(again->isBright(), c.again > 0);
    EXPECT_EQ(again->isTouchEnabled(), c.again > 0);
    EXPECT_EQ(text(*dialog, "lastCountLabel"), getlocal("challenge_leftNum", {c.left}));
    EXPECT_EQ(text(*dialog, "lastSweepLabel"), getlocal("challenge_leftSweepItemCount", {148}));
}

INSTANTIATE_TEST_SUITE_P(Results, SweepResultTest, testing::ValuesIn(kResults),
                         testing_support::CaseName<&ResultCase::name>());

// Collects the result rows in list order. The pointers belong to the list's items, so they hold
// only while the dialog keeps those. The list is expected as the panel's first child, even when
// the reply gave no rows.
std::vector<ChallengeSweepRewardUi*> rows(ChallengeSweepRewardDialog& dialog) {
    std::vector<ChallengeSweepRewardUi*> found;
    auto* list = dynamic_cast<engine::ListView*>(dialog.field("listViewPanel")->children().front().get());
    for (const auto& item : list->items())
        for (const auto& child : item->children())
            if (auto* row = dynamic_cast<ChallengeSweepRewardUi*>(child.get())) found.push_back(row);
    return found;
}

// Four entries make four rows although num says 3: the reply decides. The number 7 cannot be read
// as rewards, yet its row stays, so the last entry is still titled as sweep 4.
TEST_F(GateTest, TheResultRowsFollowTheReplyAndDropWhatCannotBeShown) {
    auto dialog = BaseUi::make<ChallengeSweepRewardDialog>(
        json::array({"1_1_1013|-1_1|3_1500", "3_1500", 7, "1_1_1013|1_2_1017|1_3_1021|3_800"}), 3000, 240,
        json{{"id", "100102"}, {"num", 3}, {"isE", false}});
    dialog->show();
    runFrames(1);
    const auto shown = rows(*dialog);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(text(*shown[0], "titleLabel"), getlocal("challenge_times", {1}));
    EXPECT_EQ(text(*shown[3], "titleLabel"), getlocal("challenge_times", {4}));
    // Gold and experience are shown as handed to the dialog, not divided by the number of sweeps.
    EXPECT_EQ(text(*shown[1], "goldNumLabel"), "3000");
    EXPECT_EQ(text(*shown[1], "expNumLabel"), "240");

    // Items are named from 1, counting only the accepted ones: 3_1500 is third in the text but
    // item2. A missing item gives null.
    auto place = [](ChallengeSweepRewardUi& row, int k) -> engine::Node* {
        return testing_support::TouchDriver::findNamed(row, "item" + std::to_string(k));
    };
    const double middle = shown[0]->field("listViewPanel")->contentSize().width / 2;
    ASSERT_EQ(shown[0]->items(), (std::vector<std::string>{"1_1_1013", "3_1500"}));
    // One step is a scaled item plus a gap of 40, and the three places lie one step apart around
    // the middle. For an item 100 wide and a middle of 300 that is 180, 300 and 420; a row of two
    // fills the first two places and is not centred.
    const double step = place(*shown[0], 1)->contentSize().width * 0.8 + 40;
    EXPECT_DOUBLE_EQ(place(*shown[0], 1)->position().x, middle - step);
    EXPECT_DOUBLE_EQ(place(*shown[0], 2)->position().x, middle) << "the rejected item leaves no gap";
    auto* first = dynamic_cast<CommonItemCellUi*>(place(*shown[0], 1));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->field("desLabel")->isVisible()) << "icon, frame and count only";
    EXPECT_DOUBLE_EQ(first->scaleX(), 0.8);
    EXPECT_TRUE(shown[2]->items().empty()) << "an entry that is no reward text";
    EXPECT_EQ(place(*shown[2], 1), nullptr);

    // Four items: the row scrolls sideways; the first three keep their places.
    auto* scroll =
        dynamic_cast<engine::ScrollView*>(testing_support::TouchDriver::findNamed(*shown[3], "itemScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(place(*shown[3], 4)->parent(), &scroll->innerContainer());
    EXPECT_DOUBLE_EQ(place(*shown[3], 3)->position().x, middle + step);
    // Half a step is half the scaled item plus 20, so the content must reach past the fourth item
    // for it to scroll fully into view.
    EXPECT_GE(scroll->innerContainerSize().width, place(*shown[3], 4)->position().x + step / 2);
    EXPECT_EQ(testing_support::TouchDriver::findNamed(*shown[0], "itemScroll"), nullptr);

    // A touch on the list holds the list flag until it ends.
    auto* list = dialog->field("listViewPanel")->children().front().get();
    const engine::Vec2 at = testing_support::TouchDriver::centreOf(*list);
    touch.down(0, at);
    EXPECT_TRUE(listViewGlobalTouchBegin);
    // Moving must not count as an end, even after a frame has run. The flag is global, so it
    // outlives this dialog unless the touch is ended.
    touch.move(0, {at.x, at.y + 30});
    runFrames(1);
    EXPECT_TRUE(listViewGlobalTouchBegin);
    touch.up(0, {at.x, at.y + 30});
    EXPECT_FALSE(listViewGlobalTouchBegin);
}

TEST_F(GateTest, AReplyWithoutRowsStillClosesAndSweepingAgainHandsOverAndCloses) {
    // One reply is an empty list, the other a bare text. With gold null, experience a text and the
    // stage data null, the dialog has to open without one usable value.
    for (const json& rewards : {json::array(), json("1_1_1013")}) {
        SCOPED_TRACE(rewards.dump());
        auto dialog = BaseUi::make<ChallengeSweepRewardDialog>(rewards, nullptr, "x", nullptr);
        dialog->show();
        runFrames(1);
        EXPECT_TRUE(rows(*dialog).empty());
        EXPECT_EQ(dialog->field<engine::Button>("replaceButton")->titleText(), getlocal("challenge_saodang"))
            << "no stage: no attack left";
        ASSERT_TRUE(tap(*dialog, "okButton"));
        EXPECT_EQ(dialog->parent(), nullptr);
    }

    auto again = BaseUi::make<ChallengeSweepRewardDialog>(json::array({"3_1500"}), 1500, 120,
                                                          json{{"id", "100102"}, {"num", 1}, {"isE", false}});
    again->show();
    runFrames(1);
    // The dialog closes on the tap, before the reply is there, so the next results have to open
    // with the old ones already gone from the scene.
    ASSERT_TRUE(tap(*again, "replaceButton"));
    EXPECT_EQ(again->parent(), nullptr);
    EXPECT_EQ(commands(), std::vector<std::string>{"challenge.mopupnpc"});
    EXPECT_EQ(lastRequest()["params"], (json{{"cid", "100102"}, {"num", 1}}));
    answer({{"rewardsarr", {"3_1500"}}, {"gold", 1500}, {"exp", 120}});
    EXPECT_EQ(opened, std::vector<std::string>{"ChallengeSweepRewardDialog"}) << "the next results by name";

    // No sweep left today: the controller refuses, the dialog still closes and nothing follows.
    json record = loginRecord();
    // This is a fresh login record with one value changed, so the sweep count alone stands in the
    // way. The request count checked at the end is still the one from the first half.
    record["flags"]["sdcount"] = 150;
    Challenge::instance().update(record);
    auto refused = BaseUi::make<ChallengeSweepRewardDialog>(
        json::array({"3_1500"}), 1500, 120, json{{"id", "100102"}, {"num", 1}, {"isE", false}});
    refused->show();
    runFrames(1);
    ASSERT_TRUE(tap(*refused, "replaceButton"));
    EXPECT_EQ(refused->parent(), nullptr);
    EXPECT_EQ(toasts().back(), getlocal("error_sweepNotEnough"));
    EXPECT_EQ(commands().size(), 1u);
}

}  // namespace
}  // namespace gate_test
