// The wishing well: the free wish and its countdown, the price checks and the popup's again action, the
// log (order, percentages, escaped names, none), and the point rewards and prize preview.

#include <gtest/gtest.h>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/activityPrizeLists.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/draws/LuckyGoddessRewardCellUi.h"
#include "app/ui/active/draws/LuckyGoddessRewardDialog.h"
#include "app/ui/active/draws/LuckyGoddessRewardLookDialog.h"
#include "app/ui/active/draws/LuckyGoddessUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/ListView.h"

namespace active_test {
namespace {

using nlohmann::json;

// The tests pass these commands to sent() to pick out the wish, log and point-reward requests. A
// test that expects no request checks that the count has not grown.
constexpr const char* kWish = "limactive.exchangewishwellrewards";
constexpr const char* kLog = "limactive.getwishwelllog";
constexpr const char* kClaim = "limactive.getwishwellrewards";

// Depth-first search that tests the node itself before its children. The result is a plain pointer
// into the tree, which the caller does not own, and nullptr when no node has the type.
template <class T>
T* firstOf(engine::Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) return found;
    for (const auto& child : node.children())
        if (auto* found = firstOf<T>(*child)) return found;
    return nullptr;
}

class WishwellTest : public ActiveTest {
  protected:
    void SetUp() override {
        ActiveTest::SetUp();
        // Key n asks 500 × n points, so the first reward opens at 500 and the sixth at 3000. The
        // keys are text, as in the claim's `mark`.
        json rewards = json::object();
        for (int i = 1; i <= 6; ++i)
            rewards[std::to_string(i)] = {{"points", 500 * i},
                                          {"reward", "1_" + std::to_string(i) + "_1013|3_100"}};
        configs({{"wishwell",
                  {{"cost", 20},
                   {"tenCost", 180},
                   {"freeCd", 3600},
                   {"points", 10},
                   {"tenPoints", 100},
                   {"pointsReward", rewards}}}});
    }
    // The default record keeps the free wish closed: 3000 of the configured 3600 seconds have run,
    // so 600 remain. Its 450 points also fall short of the first reward's 500. `fields` replaces
    // defaults key by key, so a test names just the values it cares about.
    void well(const json& fields = json::object()) {
        json record = {
            {"st", kNow - 3600}, {"et", kNow + 7 * 86400}, {"gettime", kNow - 3000}, {"point", 450}};
        record.update(fields);
        activity({{"wishwell", record}});
    }
    static void gems(long long count) { fill({{"user", {{"gem", count}}}}); }
    // Answers the page's log request with an empty log, so that a test's next answer() can serve
    // the request the test itself makes. A test with its own log data opens the page through
    // page() instead.
    std::shared_ptr<LuckyGoddessUi> wellPage() {
        auto ui = std::dynamic_pointer_cast<LuckyGoddessUi>(page("LuckyGoddessUi"));
        if (!sent(kLog).empty()) answer({{"totalGem", 0}, {"log", json::array()}});
        return ui;
    }
    // Keeps the list order but skips items that are not RichTextNode, so the size counts the
    // rich-text rows.
    static std::vector<std::string> logRows(LuckyGoddessUi& ui) {
        std::vector<std::string> rows;
        for (const auto& item : ui.logList()->items())
            if (auto* rich = dynamic_cast<RichTextNode*>(item.get())) rows.push_back(rich->text());
        return rows;
    }
    static void closeDialogs() {
        for (auto& shown : BaseDialog::showingDialog())
            shown->close();
    }
};

TEST_F(WishwellTest, TheFreeWishOpensWhenTheCooldownHasRunAndTheCountdownShowsTheRest) {
    // The time left is `gettime` + `freeCd` − now: 3599 s after the last free wish leaves 1 s, and
    // 3600 s leaves 0 and opens the wish. Hours run past 24, so 360000 s reads 100:00:00. A future
    // `gettime` or a value that is no number keeps the wish closed with a zero countdown.
    struct Case {
        const char* name;
        json gettime;
        json freeCd;
        bool free;
        std::string countdown;
    } cases[] = {
        {"3599 s after", kNow - 3599, 3600, false, "00:00:01"},
        {"3600 s after", kNow - 3600, 3600, true, ""},
        {"right after a free wish", kNow, 3600, false, "01:00:00"},
        {"a gettime in the future", kNow + 50, 3600, false, "00:00:00"},
        {"a hundred hours", kNow, 360000, false, "100:00:00"},
        {"a cooldown that is no number", kNow - 90000, "soon", false, "00:00:00"},
        {"a gettime that is no number", "yesterday", 3600, false, "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configs({{"wishwell", {{"cost", 20}, {"tenCost", 180}, {"freeCd", c.freeCd}}}});
        well({{"gettime", c.gettime}});
        // With no gems a paid wish cannot go through, so the press below tells the states apart: a
        // request means the wish counted as free, a toast means it was priced.
        gems(0);
        auto ui = wellPage();
        EXPECT_EQ(ui->field("labelGemFree")->isVisible(), c.free);
        EXPECT_EQ(ui->field("labelGem1")->isVisible(), !c.free);
        EXPECT_EQ(ui->field("labelCountdown")->isVisible(), !c.free);
        if (!c.free) {
            EXPECT_EQ(text(*ui, "labelCountdown"), c.countdown + getlocal("wishwellTimeFree"));
        }
        const auto before = sent(kWish).size();
        tap(*ui, "take1Button");
        if (c.free) {
            ASSERT_EQ(sent(kWish).size(), before + 1);
            EXPECT_EQ(sent(kWish).back()["params"], (json{{"free", 0}})) << "no gem check";
        } else {
            EXPECT_EQ(sent(kWish).size(), before);
            EXPECT_EQ(newestToast(), getlocal("error_gemNotEnough"));
        }
        // The free cases leave their wish unanswered, so the waiting state and the queue are
        // cleared before the next case opens its page.
        base().cancleWait();
        SocketHelper::instance().cancleAllWaitQueue();
        ui->removeFromParent();
    }
    configs({{"wishwell", {{"tenCost", 180}, {"freeCd", 3600}}}});
    well({{"gettime", kNow - 3599}});
    auto ui = wellPage();
    // The page was built with one second of cooldown left. Moving the server time to 3600 s after
    // `gettime` and running one frame must open the wish without new data or a rebuilt page.
    base().setServerTime(kNow + 1);
    runFrames(1);
    EXPECT_TRUE(ui->field("labelGemFree")->isVisible()) << "one second later";
    // 450 is the default `point` from well(), not a price; the ten-wish label takes its number
    // from `tenCost`.
    EXPECT_EQ(text(*ui, "takeLabel"), "450");
    EXPECT_EQ(text(*ui, "labelGem10"), "180");
}

TEST_F(WishwellTest, PricesAreCheckedPerKindAndTheAgainButtonRepeatsTheSameButton) {
    well();
    // 179 is one gem short of `tenCost` but covers the single price of 20, so the same purse
    // refuses ten wishes and allows one. The default cooldown is still running, which makes that
    // one a paid wish.
    gems(179);
    auto ui = wellPage();
    EXPECT_FALSE(ui->setTakeReward(LuckyGoddessUi::kTen));
    EXPECT_EQ(newestToast(), getlocal("error_gemNotEnough"));
    EXPECT_TRUE(sent(kWish).empty());
    tap(*ui, "take1Button");
    ASSERT_EQ(sent(kWish).size(), 1u);
    EXPECT_EQ(sent(kWish).back()["params"], (json{{"free", 1}}));

    // `kind` is the number sent as `free`: 1 for one paid wish, 2 for ten, while the free wish
    // sends 0. `again` is the count in the popup's button text.
    struct Case {
        const char* button;
        int kind;
        const char* again;
        long long price;
    } cases[] = {{"take10Button", 2, "10", 180}, {"take1Button", 1, "1", 20}};
    // The first reply settles the wish, the second the log request that follows it. Closing the
    // popup then ensures that the loop finds its own.
    answer({{"rewards", "3_100"}});
    answer({{"totalGem", 1}});
    runFrames(1);
    closeDialogs();
    runFrames(1);
    gems(1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        tap(*ui, c.button);
        ASSERT_EQ(sent(kWish).back()["params"], (json{{"free", c.kind}}));
        const auto logs = sent(kLog).size();
        answer({{"rewards", "1_3_1013|3_500"}});
        runFrames(1);
        EXPECT_EQ(sent(kLog).size(), logs + 1) << "the log is asked for at once";
        auto popup =
            std::dynamic_pointer_cast<CommonRewardNewUi>(BaseDialog::getDialogForName("CommonRewardNewUi"));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->utype(), 1);
        EXPECT_EQ(popup->rewards(), "1_3_1013|3_500");
        EXPECT_EQ(title(*popup, "luckD1Button"), getlocal("wishwellBtnTake", {c.again}));
        EXPECT_EQ(text(*popup, "consumelab"), std::to_string(c.price));
        answer({{"totalGem", 10}});
        const auto wishes = sent(kWish).size();
        tap(*popup, "luckD1Button");
        runFrames(1);
        ASSERT_EQ(sent(kWish).size(), wishes + 1);
        EXPECT_EQ(sent(kWish).back()["params"], (json{{"free", c.kind}})) << "again repeats the same choice";
        // The repeated wish is refused with code 3, so that it does not stay outstanding when the
        // next round presses its button.
        answer({}, 3);
        runFrames(1);
        closeDialogs();
        runFrames(1);
    }
}

TEST_F(WishwellTest, TheLogListsTheEntriesInOrderWithTheirRatesAndNamesAsTyped) {
    well();
    auto ui = std::dynamic_pointer_cast<LuckyGoddessUi>(page("LuckyGoddessUi"));
    ASSERT_EQ(sent(kLog).size(), 1u);
    EXPECT_EQ(sent(kLog).back()["params"], json::object());
    // One rate is a number and the other is text, and both must show as a percentage. The second
    // entry is 61 s later, which moves the shown time from 17:00 to 17:01, and its name carries
    // colour markup that must appear as plain characters.
    answer(
        {{"totalGem", 98765},
         {"log",
          json::array(
              {{{"create_time", kNow}, {"zoneId", 3}, {"nickname", "Ann"}, {"rate", 0.15}, {"ret_num", 150}},
               {{"create_time", kNow + 61},
                {"zoneId", 4},
                {"nickname", "[color=ff0000]Bo"},
                {"rate", "0.125"},
                {"ret_num", 40}}})}});
    EXPECT_EQ(ui->wellTotal()->string(), "98765");
    EXPECT_FALSE(ui->field("labelLogNull")->isVisible());
    const auto rows = logRows(*ui);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], getlocal("wishwellLog", {"3", "Ann", "15%", "150", "17:00"}));
    EXPECT_EQ(rows[1],
              getlocal("wishwellLog", {"4", escapeRichText("[color=ff0000]Bo"), "12.5%", "40", "17:01"}));
    auto* rich = dynamic_cast<RichTextNode*>(ui->logList()->items()[1].get());
    EXPECT_EQ(rich->style().fontSize, LuckyGoddessUi::kLogFontSize);

    // A reply without `log` empties the list and brings up the empty-log label, yet its total is
    // still taken over.
    ui->updateRewardLog();
    answer({{"totalGem", 12}});
    EXPECT_TRUE(logRows(*ui).empty());
    EXPECT_TRUE(ui->field("labelLogNull")->isVisible());
    EXPECT_EQ(ui->wellTotal()->string(), "12");
    ui->updateRewardLog();
    answer({}, 3);
    EXPECT_EQ(ui->wellTotal()->string(), "12") << "a refused log changes nothing";
}

TEST_F(WishwellTest, ARateShowsInItsShortestFormFromItsDecimalText) {
    // The result has no percent sign; the log row adds it. Decimals appear where needed, so 0.125
    // gives 12.5 but 1 gives 100, and text that is no number comes back unchanged.
    const std::pair<json, std::string> cases[] = {{0.15, "15"},    {0.125, "12.5"},  {"0.3", "30"},
                                                  {1, "100"},      {"0.005", "0.5"}, {0, "0"},
                                                  {"lots", "lots"}};
    for (const auto& [rate, shown] : cases)
        EXPECT_EQ(LuckyGoddessUi::percentOf(rate), shown) << rate.dump();
}

TEST_F(WishwellTest, APointRewardIsClaimedOnceItsPointsAreReachedAndShowsWhetherItWasClaimed) {
    // Row 1 asks 500 points. Being claimed depends on `hadget` holding exactly 1 under the row's
    // key, so 2 leaves the button enabled. Too few points do not disable it either: at 499 the
    // press itself is refused with a toast.
    struct Case {
        const char* name;
        long long point;
        json hadget;
        bool claimed;
        bool sends;
    } cases[] = {
        {"499 points", 499, json::object(), false, false},
        {"500 points", 500, json::object(), false, true},
        {"claimed", 900, {{"1", 1}}, true, true},
        {"a value other than 1", 900, {{"1", 2}}, false, true},
        {"no hadget", 900, nullptr, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json fields = {{"point", c.point}};
        if (!c.hadget.is_null()) fields["hadget"] = c.hadget;
        well(fields);
        auto row = show<LuckyGoddessRewardCellUi>(1LL);
        runFrames(1);
        EXPECT_EQ(enabled(*row, "rewardButton"), !c.claimed);
        EXPECT_EQ(title(*row, "rewardButton"), getlocal(c.claimed ? "challenge_reward_button_already_accept"
                                                                  : "challenge_reward_button_accept"));
        EXPECT_EQ(text(*row, "infoText"), getlocal("wishwellPointGetDesc", {500}));
        // A claimed row is checked for its look alone; the case ends here, before the press, and
        // its `sends` value is not read.
        if (c.claimed) {
            row->removeFromParent();
            continue;
        }
        const auto before = sent(kClaim).size();
        row->rewardButtonClick();
        if (c.sends) {
            ASSERT_EQ(sent(kClaim).size(), before + 1);
            EXPECT_EQ(sent(kClaim).back()["params"], (json{{"mark", "1"}}));
            answer({{"rewards", "1_2_1013"}});
            runFrames(1);
            EXPECT_TRUE(BaseDialog::getDialogForName("CommonRewardNewUi"));
            closeDialogs();
            runFrames(1);
        } else {
            EXPECT_EQ(sent(kClaim).size(), before);
            EXPECT_EQ(newestToast(), getlocal("wishwellIntegralNotEnough"));
        }
        row->removeFromParent();
    }
}

TEST_F(WishwellTest, TheListHasARowAKeyAndTheSixthSendsItsKeyAsText) {
    well({{"point", 5000}});
    auto list = show<LuckyGoddessRewardDialog>();
    runFrames(2);
    ASSERT_EQ(list->list()->cells().size(), 6u);
    auto sixth = show<LuckyGoddessRewardCellUi>(6LL);
    EXPECT_DOUBLE_EQ(sixth->points(), 3000);
    sixth->rewardButtonClick();
    EXPECT_EQ(sent(kClaim).back()["params"], (json{{"mark", "6"}}));

    // The new table has key "1" alone, so a row built for key 2 finds no entry.
    configs({{"wishwell", {{"pointsReward", {{"1", {{"points", 5}, {"reward", "3_1"}}}}}}}});
    auto missing = show<LuckyGoddessRewardCellUi>(2LL);
    runFrames(1);
    EXPECT_FALSE(missing->field("rewardButton")->isVisible()) << "a key the table lacks leaves its row empty";
}

TEST_F(WishwellTest, ThePreviewFollowsTheKeyNumbersAndShowsGemsAsAShare) {
    auto preview = show<LuckyGoddessRewardLookDialog>();
    runFrames(2);
    const nlohmann::json& set = activeWishwellGiftCfg::row(1);
    // The check guards the two reads below, which need at least 29 prizes. Positions start at 0,
    // so key 28 sits at 27, and the next key present, 30, takes 28 with no gap left for 29.
    ASSERT_GT(preview->prizes().size(), 28u);
    EXPECT_EQ(preview->prizes()[27], engine::valueText(set["28"]["1"]));
    EXPECT_EQ(preview->prizes()[28], engine::valueText(set["30"]["1"])) << "30 follows 28 where 29 is absent";
    EXPECT_EQ(preview->list()->rowOrCol(), LuckyGoddessRewardLookDialog::kPerRow);
    EXPECT_DOUBLE_EQ(preview->list()->cellWidth(), 120);
    // "4_1" is shown as a share of the gems, 1%, while "3_100" has no share text and gives
    // nullopt.
    EXPECT_EQ(LuckyGoddessRewardLookDialog::shareText("4_1"), "1%" + getlocal("gem"));
    EXPECT_EQ(LuckyGoddessRewardLookDialog::shareText("3_100"), std::nullopt);
    auto* cell = firstOf<CommonItemCellUi>(*preview->list()->cells().front());
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->field("des2Label")->isVisible());
}

}  // namespace
}  // namespace active_test
