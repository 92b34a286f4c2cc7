// The new limited ship: the page's draws by pool (free time, gem and draws-left checks, the kinds sent, the
// purple toast and the popup's order), its labels (prices, draws left, the blue time left), a pool without
// a record, and the prize preview's tabs and list.

#include <gtest/gtest.h>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/network/base.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/draws/NewlimshipRewardUi.h"
#include "app/ui/active/draws/NewlimshipUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonMsgLvBoxDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"

namespace active_test {
namespace {

using nlohmann::json;

// Every kind of draw goes out under this one command. The spytype parameter tells them apart.
constexpr const char* kDraw = "limactive.getnewlimship";

// Searches depth first, the node itself before its children, and returns the first match or null.
// The pointer does not own the node, so it is good only while the tree keeps it.
template <class T>
T* firstOf(engine::Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) return found;
    for (const auto& child : node.children())
        if (auto* found = firstOf<T>(*child)) return found;
    return nullptr;
}

// Cases combine a state from ship with a gem count from gems, build the page, tap a button and
// compare the requests and toasts with the counts taken before the tap.
class NewlimshipTest : public ActiveTest {
  protected:
    void SetUp() override {
        ActiveTest::SetUp();
        // Pool 1 is the purple one and pool 2 the orange one. The price is for a single draw and
        // ten draws cost ten times as much, 500 and 1500. Each pool allows 60 draws.
        configs({{"newlimship",
                  {{"1", {{"gem", 50}, {"paperId", "13"}, {"number", 60}, {"freeCd", 86400}}},
                   {"2", {{"gem", 150}, {"paperId", "4"}, {"number", 60}, {"freeCd", 86400}}}}}});
    }
    // By default neither free draw is due. num1 and num2 count the draws already made, so 5 leaves
    // 55 of the purple pool's 60. The given fields replace single keys and keep the others.
    void ship(const json& fields = json::object()) {
        json record = {{"st", kNow - 3600},
                       {"et", kNow + 7 * 86400},
                       {"freeTime1", kNow + 600},
                       {"freeTime2", kNow + 3600},
                       {"num1", 5},
                       {"num2", 0}};
        record.update(fields);
        activity({{"newlimship", record}});
    }
    static void gems(long long count) { fill({{"user", {{"gem", count}}}}); }
    // A popup left open would still be found by name in the next row and could hide that a new one
    // is missing.
    static void closeDialogs() {
        for (auto& dialog : BaseDialog::showingDialog())
            dialog->close();
    }
};

TEST_F(NewlimshipTest, EachButtonChoosesItsKindAfterTheChecksInOrder) {
    // The kinds run 1 to 3 for purple and 4 to 6 for orange, in the order free, paid and ten. Ten
    // draws need ten left: num1 50 leaves 60 - 50 = 10 and passes, 51 leaves 9 and is refused. A
    // free draw skips both the gem check and the draws-left check, and the ten button ignores that
    // a free draw is due.
    struct Case {
        const char* name;
        const char* button;
        json fields;
        long long gems;
        std::optional<int> kind;  // none: the toast below
        const char* toast;        // after a sent purple one-draw: the success toast
    } cases[] = {
        {"purple free at its exact second",
         "free1Button",
         {{"freeTime1", kNow}},
         0,
         1,
         "spy_gold_get_card_success"},
        {"orange free at its exact second", "free2Button", {{"freeTime2", kNow}}, 0, 4, ""},
        {"purple paid, gems equal", "free1Button", json::object(), 50, 2, "spy_gold_get_card_success"},
        {"orange paid, a gem short", "free2Button", json::object(), 149, std::nullopt, "not_enough"},
        {"purple ten, gems equal, ten left", "diamond1Button", {{"num1", 50}}, 500, 3, ""},
        {"purple ten, nine left", "diamond1Button", {{"num1", 51}}, 500, std::nullopt, "limlastNum2"},
        {"orange ten while its one-draw is free", "diamond2Button", {{"freeTime2", kNow}}, 1500, 6, ""},
        {"orange ten, a gem short", "diamond2Button", json::object(), 1499, std::nullopt, "not_enough"},
        {"none left: paid refused", "free1Button", {{"num1", 60}}, 50, std::nullopt, "limlastNum1"},
        {"none left: free still sent",
         "free1Button",
         {{"num1", 60}, {"freeTime1", kNow - 5}},
         0,
         1,
         "spy_gold_get_card_success"},
        {"gems tested before draws left", "free2Button", {{"num2", 60}}, 0, std::nullopt, "not_enough"},
        {"draw counts as text", "free2Button", {{"num2", "60"}}, 150, std::nullopt, "limlastNum1"},
        {"orange paid, gems enough", "free2Button", json::object(), 150, 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ship(c.fields);
        gems(c.gems);
        auto ui = page("NewlimshipUi");
        const auto before = sent(kDraw).size();
        const auto toastsBefore = toasts().size();
        tap(*ui, c.button);
        const auto draws = sent(kDraw);
        // The gem toast is put together from two texts while the others are a single key. An empty
        // result means that no toast is expected at all.
        const std::string expected = std::string(c.toast) == "not_enough"
                                         ? getlocal("gem") + getlocal("not_enough")
                                     : *c.toast ? getlocal(c.toast)
                                                : "";
        if (c.kind) {
            ASSERT_EQ(draws.size(), before + 1);
            // The whole parameter object is compared, so an extra field would fail as well.
            EXPECT_EQ(draws.back()["params"], (json{{"spytype", *c.kind}}));
            // No toast may show before the reply: the success toast of a purple single draw
            // belongs to the answer, not to the tap.
            EXPECT_EQ(toasts().size(), toastsBefore);
            answer({{"rewards", "6_1_13|3_20000"}, {"pieceRewards", "7_3_13"}});
            runFrames(1);
            auto popup = std::dynamic_pointer_cast<CommonRewardNewUi>(
                BaseDialog::getDialogForName("CommonRewardNewUi"));
            ASSERT_TRUE(popup);
            EXPECT_EQ(popup->rewards(), "6_1_13|3_20000|7_3_13") << "the items of rewards first";
            closeDialogs();
            runFrames(1);
        } else {
            EXPECT_EQ(draws.size(), before);
        }
        // Counted after the reply and after the popup has closed, so this covers both a toast from
        // a refused tap and one from a successful draw.
        EXPECT_EQ(toasts().size(), toastsBefore + (expected.empty() ? 0 : 1));
        if (!expected.empty()) {
            EXPECT_EQ(newestToast(), expected);
        }
        ui->removeFromParent();
    }
}

TEST_F(NewlimshipTest, APopupJoinsOnlyTheNonEmptyPartsAndARefusalShowsNothing) {
    // With one part empty or missing there must be no stray separator, so the result is the other
    // part alone.
    EXPECT_EQ(NewlimshipUi::drawRewards({{"rewards", ""}, {"pieceRewards", "7_3_13"}}), "7_3_13");
    EXPECT_EQ(NewlimshipUi::drawRewards({{"rewards", "3_100"}}), "3_100");
    // The free draw is due, so the tap really sends a request and the refusal below has something
    // to answer.
    ship({{"freeTime1", kNow}});
    auto ui = page("NewlimshipUi");
    tap(*ui, "free1Button");
    answer({}, 3);
    runFrames(1);
    EXPECT_FALSE(BaseDialog::getDialogForName("CommonRewardNewUi"));
    for (const auto& toast : toasts())
        EXPECT_NE(toast, getlocal("spy_gold_get_card_success")) << "only the server's error shows";
}

TEST_F(NewlimshipTest, TheLabelsShowPricesDrawsLeftTheFreeLabelAndTheBlueTimeLeft) {
    // One second to the free draw and an hour to the end, so that a single step of the clock tests
    // both.
    ship({{"freeTime1", kNow + 1}, {"et", kNow + 3600}});
    auto ui = page("NewlimshipUi");
    EXPECT_EQ(text(*ui, "priceLableOnce1"), " 50");
    // Ten times the single price: 10 * 50 = 500. The leading space is part of the label's text.
    EXPECT_EQ(text(*ui, "priceLable1"), " 500");
    EXPECT_EQ(text(*ui, "priceLable2"), " 1500");
    // 60 allowed less 5 made leaves 55. The orange pool has none made and shows all 60.
    EXPECT_EQ(text(*ui, "num1Label"), getlocal("limlastPurpleNum", {55}));
    EXPECT_EQ(text(*ui, "num2Label"), getlocal("limlastOrangeNum", {60}));
    EXPECT_EQ(text(*ui, "purpleShipLabel"), getlocal("tank30600"));
    EXPECT_EQ(text(*ui, "activityDescLabel"),
              getlocal("limtankinfodes3", {getlocal("tank30600"), getlocal("tank30200")}));
    EXPECT_FALSE(ui->findField("freeLabel1")->isVisible());
    EXPECT_TRUE(ui->findField("diamondPanel1")->isVisible());
    // Reaching freeTime1 exactly swaps the price panel for the free label, and the time left drops
    // from 3600 to 3599.
    base().setServerTime(kNow + 1);
    runFrames(1);
    EXPECT_TRUE(ui->findField("freeLabel1")->isVisible()) << "free from its very second";
    EXPECT_FALSE(ui->findField("diamondPanel1")->isVisible());
    EXPECT_EQ(text(*ui, "timeLabel2"), "(" + activityTime(3599) + ")");
    EXPECT_EQ(ui->field<engine::Label>("timeLabel2")->textColor(), (engine::Color4B{0, 132, 255, 255}))
        << "blue in the last day";
}

TEST_F(NewlimshipTest, WithoutAStateOrASecondPoolTheButtonsSendNothing) {
    // The state holds no ship record at all. The 10000 gems make sure that a lack of them is not
    // why nothing is sent.
    activity(json::object());
    gems(10000);
    auto ui = page("NewlimshipUi");
    for (const char* button : {"free1Button", "diamond1Button", "free2Button", "diamond2Button"})
        tap(*ui, button);
    EXPECT_TRUE(sent(kDraw).empty());
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(ui->findField("diamondPanel2")->isVisible()) << "no state: the price shows";
    ui->removeFromParent();

    // The configuration may also be a list, whose first record is then the purple pool. With a
    // single record there is no orange pool.
    configs({{"newlimship", json::array({{{"gem", 50}, {"paperId", "13"}, {"number", 60}}})}});
    // The orange free draw is due and gems are plentiful, so only the missing pool can hold the
    // buttons back.
    ship({{"freeTime2", kNow}});
    auto single = page("NewlimshipUi");
    // Taken before the taps, to show that they leave the label of the missing pool as it was.
    const std::string laidOut = text(*single, "priceLable2");
    tap(*single, "free2Button");
    tap(*single, "diamond2Button");
    EXPECT_TRUE(sent(kDraw).empty()) << "the missing pool sends nothing";
    EXPECT_EQ(text(*single, "priceLable2"), laidOut);
    EXPECT_EQ(text(*single, "priceLable1"), " 500") << "a list's first record is the purple pool";
}

TEST_F(NewlimshipTest, ThePreviewOpensOnPurpleAndRebuildsOnTheNextFrameAfterATab) {
    ship();
    auto ui = page("NewlimshipUi");
    tap(*ui, "rewardInfoButton");
    runFrames(1);
    auto box = BaseDialog::getDialogForName("CommonMsgLvBoxDialog");
    ASSERT_TRUE(box);
    // The preview is not a dialog of its own but sits somewhere inside the common box, so it is
    // found by searching the box's tree.
    auto* preview = firstOf<NewlimshipRewardUi>(*box);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->showType(), NewlimshipRewardUi::kPurple);
    EXPECT_FALSE(enabled(*preview, "purpleButton"));
    EXPECT_FALSE(button(*preview, "purpleButton")->isBright());
    EXPECT_TRUE(enabled(*preview, "orangeButton"));
    // cells() counts the single items and itemCount() the rows: 30 items in rows of four make 7
    // full rows and one with the last 2, so 8.
    ASSERT_EQ(preview->shown().size(), 30u);
    EXPECT_EQ(preview->shown().front(), "1_1_1009");
    EXPECT_EQ(preview->shown()[1], "14_1");
    ASSERT_EQ(preview->list()->cells().size(), 30u);
    EXPECT_EQ(preview->list()->itemCount(), 8u) << "seven full rows and a row of two";
    auto* cell = firstOf<CommonItemCellUi>(*preview->list()->cells().front());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->rewardId(), "1_1_1009");

    // Kept to compare by identity: a rebuild would make new cells, so the same first cell proves
    // that tapping the selected tab did nothing.
    const auto firstCell = preview->list()->cells().front();
    tap(*preview, "purpleButton");
    runFrames(1);
    EXPECT_EQ(preview->list()->cells().front(), firstCell) << "the selected tab takes no tap";
    tap(*preview, "orangeButton");
    // Even the data behind the list waits for the next frame, so right after the tap it still
    // holds the purple items.
    EXPECT_EQ(preview->shown()[1], "14_1") << "the list follows on the next frame";
    runFrames(1);
    EXPECT_EQ(preview->shown()[1], "14_2");
    EXPECT_FALSE(enabled(*preview, "orangeButton"));
    tap(*preview, "purpleButton");
    runFrames(1);
    const std::vector<std::string> purple = preview->shown();
    EXPECT_EQ(purple.back(), "3_100000");
    // The list has been filled three times by now. If the old cells were kept there would be 90
    // instead of 30.
    EXPECT_EQ(preview->list()->cells().size(), 30u) << "rebuilt from scratch";
    EXPECT_EQ(firstOf<CommonItemCellUi>(*preview->list()->cells()[1])->rewardId(), "14_1");
}

}  // namespace
}  // namespace active_test
