// The reward centre's dialog and its system-reward tab: the tab chosen by the opening arguments, the
// opening percentage, the list rebuilt only on a new count, the rows' texts and icon strips, the collects
// and their replies, and the closes that reach the whole centre.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/SystemReward.h"
#include "app/ui/awardCenter/AwardAge.h"
#include "app/ui/awardCenter/AwardCenterCellUi.h"
#include "app/ui/awardCenter/AwardCenterDialog.h"
#include "app/ui/awardCenter/AwardCenterFixture.h"
#include "app/ui/awardCenter/AwardCenterUi.h"
#include "app/ui/awardCenter/AwardMailboxUi.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace award_test {
namespace {

using nlohmann::json;

// `n` records of one gem each, granted now, sysIds 101 up.
json records(int n) {
    // A record is read by position: time, type, rewards, the value used in the description, own
    // title, own text and id. The empty title and text leave the row to the texts of its type.
    json list = json::array();
    for (int k = 1; k <= n; ++k)
        list.push_back({kNow, 3, "4_1", "", "", "", 100 + k});
    return list;
}

// Opens the whole centre and reaches each tab's view through its TabViewComponent. A view does not
// exist until its tab is first shown, so rewardView and mailView can both give null.
class CentreTest : public AwardCenterTest {
  protected:
    std::shared_ptr<AwardCenterDialog> open(std::optional<int> showType = std::nullopt,
                                            std::optional<double> percent = std::nullopt) {
        auto dialog = BaseUi::make<AwardCenterDialog>(showType, percent);
        dialog->show();
        runFor(0.3);
        return dialog;
    }
    static AwardCenterUi* rewardView(AwardCenterDialog& dialog) {
        return dynamic_cast<AwardCenterUi*>(dialog.tabViewComponent()->getTab(AwardCenterDialog::kRewardTab));
    }
    static AwardMailboxUi* mailView(AwardCenterDialog& dialog) {
        return dynamic_cast<AwardMailboxUi*>(
            dialog.tabViewComponent()->getTab(AwardCenterDialog::kMailboxTab));
    }
    // How far down its range the list stands, in percent.
    static double scrolled(ListView& list) {
        // The inner container's y runs from -range at the top to 0 at the bottom. With 900 of
        // content in a window of 300 the range is 600, so y -600 gives 0 percent, -300 gives 50
        // and 0 gives 100. A list that fits its window has no range and counts as 0, which also
        // avoids a division by zero.
        const double range = list.innerContainerSize().height - list.contentSize().height;
        return range <= 0 ? 0 : 100 * (1 + list.innerContainerPosition().y / range);
    }
};

TEST_F(CentreTest, TheOpeningTypeChoosesTheTab) {
    // Only 2 leads to the mailbox. Any other number tried here, and no number at all, falls back
    // to the reward tab.
    struct Case {
        const char* name;
        std::optional<int> showType;
        const char* tab;
    } cases[] = {
        {"no arguments", std::nullopt, AwardCenterDialog::kRewardTab},
        {"2", 2, AwardCenterDialog::kMailboxTab},
        {"0", 0, AwardCenterDialog::kRewardTab},
        {"-1", -1, AwardCenterDialog::kRewardTab},
        {"3", 3, AwardCenterDialog::kRewardTab},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = open(c.showType);
        EXPECT_EQ(dialog->tabViewComponent()->getCurrentTabName(), std::optional<std::string>(c.tab));
        const bool mailbox = std::string(c.tab) == AwardCenterDialog::kMailboxTab;
        EXPECT_EQ(mailView(*dialog) != nullptr, mailbox) << "a view is made when its tab first shows";
        EXPECT_EQ(rewardView(*dialog) != nullptr, !mailbox);
        EXPECT_EQ(dialog->field<engine::Button>(AwardCenterDialog::kRewardTab)->titleText(),
                  getlocal("awardCenter_TabTitle1"));
        // Each case closes its centre and lets a frame pass, so the next one does not open over
        // it.
        dialog->close();
        runFrames(1);
    }
}

TEST_F(CentreTest, TheOpeningPercentIsJumpedToOnceAndTheMailboxStartsThereToo) {
    auto dialog = open(1, 50);
    auto* view = rewardView(*dialog);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->percent(), 50) << "an empty list keeps the jump for later";

    rewards(records(10), json::array({json::array({kNow})}));
    runFrames(2);
    // The stored percentage falls to 0 once it is used, which is what keeps later rebuilds from
    // jumping again.
    EXPECT_EQ(view->percent(), 0);
    EXPECT_NEAR(scrolled(*view->listView()), 50, 1);
    // Moves the list away from 50 first, then changes the count from 10 to 12 to force a rebuild.
    // A second jump would show as 50 again.
    view->listView()->jumpToTop();
    rewards(records(12));
    runFrames(2);
    EXPECT_NEAR(scrolled(*view->listView()), 0, 1) << "a later rebuild does not jump";

    json mails = json::array();
    for (int k = 0; k < 12; ++k)
        mails.push_back({kNow, 1});
    // The mailbox view is first made by the switch below. It must get the opening percentage from
    // the centre, as the reward view has already used up its own.
    rewards(records(1), mails);
    dialog->tabViewComponent()->switchTab(AwardCenterDialog::kMailboxTab);
    runFrames(2);
    ASSERT_NE(mailView(*dialog), nullptr);
    EXPECT_NEAR(scrolled(*mailView(*dialog)->listView()), 50, 1);
}

TEST_F(CentreTest, AnEmptyListShowsItsTextAndCollectAllSendsNothing) {
    auto dialog = open();
    auto* view = rewardView(*dialog);
    ASSERT_NE(view, nullptr);
    auto* none = view->field<engine::Label>("labelNoInfo");
    EXPECT_TRUE(none->isVisible());
    EXPECT_EQ(none->string(), getlocal("awardCenter_noReward"));
    auto* all = view->field<engine::Button>("rewardAllButton");
    EXPECT_FALSE(all->isEnabled());
    EXPECT_FALSE(all->isBright());
    const auto sent = socket->requests().size();
    // The tap tries the disabled button and the direct call goes round it, so the method too has
    // to refuse when there is nothing to collect.
    tap(*view, "rewardAllButton");
    view->rewardAllButtonClick();
    runFrames(1);
    EXPECT_EQ(socket->requests().size(), sent);
}

TEST_F(CentreTest, CollectsSendTheRecordsIdOrAllAndOnlyASuccessToasts) {
    rewards(records(2));
    auto dialog = open();
    auto* view = rewardView(*dialog);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->listView()->cells().size(), 2u);
    // Each cell holds its row as first child. The row's address is kept so that a later comparison
    // can show whether the list was built again.
    engine::Node* firstRow = view->listView()->cells()[0]->children().front().get();
    ASSERT_TRUE(tap(*view, "rewardAllButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "user.getsystemreward"}, {"params", {{"sysId", "all"}}}}));
    // Code 1 is a refusal. It may bring some message of its own, so the check only rules out the
    // success text and the sound.
    answer({}, 1);
    EXPECT_TRUE(toasts().empty() || toasts().back() != getlocal("GetSuccess")) << "a refusal";
    EXPECT_FALSE(played("getreward"));

    auto* row = dynamic_cast<AwardCenterCellUi*>(firstRow);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tap(*row, "seeRewardButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "user.getsystemreward"}, {"params", {{"sysId", 101}}}}));
    // The reply still lists two records, so the collect succeeds while the count stays the same
    // and the list has no cause to rebuild.
    answer({{"sysreward", {{"info", records(2)}}}});
    EXPECT_EQ(toasts().back(), getlocal("GetSuccess"));
    EXPECT_TRUE(played("getreward"));
    runFrames(1);
    EXPECT_EQ(view->listView()->cells()[0]->children().front().get(), firstRow)
        << "the rows stay while the count stays";

    // Going from two records to one changes the count, and now the rows are built anew.
    rewards(records(1));
    runFrames(1);
    EXPECT_EQ(view->shownCount(), 1);
    EXPECT_EQ(view->listView()->cells().size(), 1u);
}

TEST_F(CentreTest, AReplyAfterTheCentreClosedOnlyFillsTheModel) {
    rewards(records(1));
    auto dialog = open();
    // Watches the view without keeping it alive. A shared handle here would let the reply meet a
    // living view, and the test would prove nothing.
    std::weak_ptr<engine::Node> view = rewardView(*dialog)->weak_from_this();
    tap(*rewardView(*dialog), "rewardAllButton");
    dialog->close();
    dialog.reset();
    runFrames(1);
    // The rest has meaning only if the view is really gone, so the test stops here when something
    // still holds it.
    ASSERT_TRUE(view.expired());
    answer({{"sysreward", {{"info", json::array()}}}});
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(SystemReward::instance().getAmount(), 0u);
}

TEST_F(CentreTest, TheViewsOwnCloseAndTheBackKeyCloseTheWholeCentre) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "the view's frame");
        auto dialog = open();
        if (backKey)
            BaseDialog::androidKeyBack();
        else
            ASSERT_TRUE(tap(*rewardView(*dialog), "commonNewUi.closeButton"));
        runFrames(1);
        // Both names are looked up, because a close that reached only the view would leave the
        // centre itself standing.
        EXPECT_EQ(BaseDialog::getDialogForName("AwardCenterDialog"), nullptr);
        EXPECT_EQ(BaseDialog::getDialogForName("AwardCenterUi"), nullptr);
    }
}

TEST_F(CentreTest, ARowShowsItsTextsAndItsRewardsWithEveryCountAboveOne) {
    // The count is the second number of each reward: "4_1000" gives 1000 and "1_3_1012" gives 3,
    // while "1_1_1010" gives 1 and so an empty label. The first record was granted 7200 seconds
    // ago, shown as 2 hours, and has no texts of its own; the second brings both title and text.
    rewards(json::array(
        {json::array({kNow - 7200, 16, "4_1000|1_1_1010|1_3_1012", 2, "", "", 1}),
         json::array({kNow, 3, "4_5|1_1_1010|1_3_1012|1_2_1013", "", "Own title", "Own text", 2})}));
    struct Case {
        long long key;
        std::string title, description, age;
        std::vector<std::string> counts;
        // Three rewards leave the strip fixed, and the fourth in the second record makes it
        // scroll.
        bool scrolls;
    } cases[] = {
        {1,
         getlocal("systemRewardTitle16"),
         getlocal("systemRewardDesc16", {"2"}),
         "2" + getlocal("systemRewardTime_hour"),
         {"1000", "", "3"},
         false},
        {2, "Own title", "Own text", getlocal("systemRewardTime_now"), {"5", "", "3", "2"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto row = show<AwardCenterCellUi>(c.key, AwardCenterCellUi::Callback{});
        EXPECT_EQ(row->field<engine::Label>("rewardTitleLabel")->string(), c.title);
        EXPECT_EQ(row->field<engine::Label>("rewardInfoTitleLabel")->string(), c.description);
        EXPECT_EQ(row->field<engine::Label>("rewardTimeLabel")->string(), c.age);
        ASSERT_NE(row->rewardList(), nullptr);
        EXPECT_EQ(row->rewardList()->isTouchEnabled(), c.scrolls);
        std::vector<std::string> counts;
        // The icon sits two levels below each slot. A slot without an icon is passed over, so a
        // missing one shows as a list of counts that is too short.
        for (const auto& slot : row->rewardList()->cells())
            if (auto* icon =
                    dynamic_cast<CommonItemCellIconUi*>(slot->children().front()->children().front().get()))
                counts.push_back(icon->field<engine::Label>("lbNumber")->string());
        EXPECT_EQ(counts, c.counts);
        row->removeFromParent();
    }
    auto first = show<AwardCenterCellUi>(1LL, AwardCenterCellUi::Callback{});
    runFor(0.3);
    // Index 1 is the reward "1_1_1010", and tapping it must open the box with the item's
    // information.
    auto* icon = dynamic_cast<CommonItemCellIconUi*>(
        first->rewardList()->cells()[1]->children().front()->children().front().get());
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(tap(*icon, "ItemButton"));
    auto box = BaseDialog::getDialogForName("CommonMsgBoxDialog");
    ASSERT_NE(box, nullptr) << "the item's details";
    EXPECT_EQ(box->field<engine::Label>("dialogTitleLabel")->string(), getlocal("storage_prop_information"));
    auto gone = show<AwardCenterCellUi>(3LL, AwardCenterCellUi::Callback{});
    EXPECT_EQ(gone->field<engine::Label>("rewardTitleLabel")->string(), "rewardTitleLabel")
        << "a record that is gone leaves the row unfilled";
}

TEST_F(CentreTest, DescriptionsFollowTheirTypesTable) {
    // Builds a record of only four elements, so the type's table is used and the absent title,
    // text and id must do no harm.
    auto desc = [](int type, const json& v) {
        return AwardCenterCellUi::descriptionOf(json::array({kNow, type, "4_1", v}));
    };
    const std::string d38 = "Alliance contest reward: ";
    // In type 38 places 1 and 2 have words of their own, 3 and 64 read as "top", and 65 and 0 as
    // "place". Values such as "5_7" are split at the underscore and fill the sentence in order. In
    // type 14 the value -5 is shown as place 5 with a sentence about the kept place, which 0 also
    // gets and 4 does not. Null and an empty string read alike in type 1.
    struct Case {
        int type;
        json v;
        std::string expected;
    } cases[] = {
        {38, 1, d38 + "champions."},
        {38, 2, d38 + "runners-up."},
        {39, 3, "Your bet on the alliance contest: top 3."},
        {38, 64, d38 + "top 64."},
        {38, 65, d38 + "place 65."},
        {38, 0, d38 + "place 0."},
        {37, "5_7", "You placed 5 in ranking 7."},
        {32, 2, "Camp battle reward: your camp lost."},
        {33, "1", "Camp battle personal reward: your camp won."},
        {28, 2, "A reward for finishing the event."},
        {9, "12_3", "Your alliance defeated " + getlocal("alliance_BossName12") + "LV3."},
        {12, nullptr, "You passed 40000 war points in the war-point ranking."},
        {14, -5, "Your arena reward for place 5. Your place was kept from the last season."},
        {14, 0, "Your arena reward for place 0. Your place was kept from the last season."},
        {14, 4, "Your arena reward for place 4."},
        {20, "2_5", "Alliance war reward: round 2, place 5."},
        {35, "1_4", "Peak war reward: group 1, place 4."},
        {16, 3, "Your reward of the world boss battle: place 3."},
        {2, "the lucky turn", "Your reward of the activity: the lucky turn."},
        {1, nullptr, "A gift from the game team."},
        {1, "", "A gift from the game team."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desc(c.type, c.v), c.expected) << c.type << " " << c.v;
    // A text in the sixth position wins over the type's table, and the next check shows the same
    // for a title in the fifth. The last record ends after its type, so its title comes from the
    // type alone.
    EXPECT_EQ(AwardCenterCellUi::descriptionOf(json::array({kNow, 38, "4_1", 64, "", "Given"})), "Given");
    EXPECT_EQ(AwardCenterCellUi::titleOf(json::array({kNow, 38, "4_1", 64, "Given"})), "Given");
    EXPECT_EQ(AwardCenterCellUi::titleOf(json::array({kNow, 38})), getlocal("systemRewardTitle38"));
}

TEST_F(CentreTest, TheAgeRunsOnTheServerClock) {
    // Only whole units count: 3599 seconds is still under an hour, and 86399 makes 23 hours, not a
    // day. A grant 10 seconds ahead of the clock reads as just now and not as a negative age.
    struct Case {
        long long elapsed;
        std::string expected;
    } cases[] = {
        {3599, "Just now"},    {3600, "1 hours ago"}, {86399, "23 hours ago"},
        {86400, "1 days ago"}, {-10, "Just now"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(awardAge::ageText(kNow - c.elapsed), c.expected) << c.elapsed;
    // A time that is not a number gives an empty text.
    EXPECT_EQ(awardAge::ageText("soon"), "");
    // The sum is 190859 seconds: two whole days leave 18059, in which five hours fit, and the last
    // 59 seconds are dropped.
    const auto left = AwardCenterCellUi::getLeftTime(2 * 86400 + 5 * 3600 + 59);
    EXPECT_EQ(left.day, 2);
    EXPECT_EQ(left.hours, 5);
}

}  // namespace
}  // namespace award_test
