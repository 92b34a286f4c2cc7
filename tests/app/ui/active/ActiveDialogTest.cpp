// The activity hub: the keys of each bar in their orders, the pre-selected key's tab and page, a tap that
// replaces the page, the privilege tab and its badge, and the development driver's form.

#include <gtest/gtest.h>

#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/dev/DevOpener.h"
#include "app/ui/active/ActiveBottonUi.h"
#include "app/ui/active/ActiveDialog.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/RechargeRebateUi.h"
#include "app/ui/active/SevenchargeUi.h"

namespace active_test {
namespace {

using nlohmann::json;

// Opens the hub over one fixed set of activities and reads back which tabs it built, which of them
// is selected and which page fills the content panel. The set is filled in SetUp, before a hub
// exists, and its entries differ in place, order number, display group and start, so that both the
// permanent and the limited bar have something to sort. hub() takes the key to pre-select and the
// bar to show; the tests then compare the keys of the cells or tap a tab.
class ActiveDialogTest : public ActiveTest {
  protected:
    void SetUp() override {
        ActiveTest::SetUp();
        activity({
            {"level", {{"seq", 5}}},
            {"privilege", {{"seq", 8}}},
            {"sevenday", {{"seq", 2}}},
            {"armydaycharge", {{"place", 0}, {"seq", 3}, {"mshow", 2}, {"st", kNow}, {"et", kNow + 600}}},
            {"sevencharge", {{"place", 0}, {"seq", 4}, {"mshow", 1}, {"st", kNow + 5}, {"et", kNow + 600}}},
            {"resetcharge", {{"place", 0}, {"seq", 6}, {"mshow", 1}, {"st", kNow}, {"et", kNow + 600}}},
            {"onermbgift", {{"place", 0}, {"seq", 7}, {"st", kNow}, {"et", kNow + 600}}},
            {"twfirstcharge", {{"place", 2}, {"seq", 9}, {"mshow", 0}}},
        });
    }
    // Without a key the hub picks the first tab of its bar, as the first test shows for both bars.
    std::shared_ptr<ActiveDialog> hub(std::optional<std::string> key, bool limited) {
        auto dialog = BaseUi::make<ActiveDialog>(std::move(key), limited);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    static std::vector<std::string> tabs(const ActiveDialog& dialog) {
        std::vector<std::string> keys;
        for (const auto& cell : dialog.cells())
            keys.push_back(cell->activeName());
        return keys;
    }
    // Gives a list and not a single key, so that no selected tab, or two at once, shows in the
    // comparison.
    static std::vector<std::string> selected(const ActiveDialog& dialog) {
        std::vector<std::string> keys;
        for (const auto& cell : dialog.cells())
            if (cell->isSelected()) keys.push_back(cell->activeName());
        return keys;
    }
    // Counts by tag, since the panel may hold other children; a page left behind by a switch would
    // make it 2.
    static int pages(ActiveDialog& dialog) {
        int count = 0;
        for (const auto& child : dialog.field("contentPanel")->children())
            count += child->tag() == ActiveDialog::kPageTag;
        return count;
    }
};

TEST_F(ActiveDialogTest, EachBarListsItsKeysInItsOrder) {
    auto permanent = hub(std::nullopt, false);
    // monthSign leads although SetUp does not fill it. The others follow their seq: sevenday 2,
    // level 5, onermbgift 7, privilege 8, twfirstcharge 9.
    EXPECT_EQ(permanent->permanentKeys(),
              (std::vector<std::string>{"monthSign", "sevenday", "level", "onermbgift", "privilege",
                                        "twfirstcharge"}));
    EXPECT_EQ(tabs(*permanent),
              (std::vector<std::string>{"monthSign", "level", "onermbgift", "privilege", "twfirstcharge"}))
        << "sevenday gets no tab; privilege does";
    EXPECT_EQ(selected(*permanent), std::vector<std::string>{"monthSign"});
    permanent->close();

    auto limited = hub(std::nullopt, true);
    // The two keys with mshow 1 come before armydaycharge with 2, and of those two resetcharge
    // starts at kNow and sevencharge 5 seconds later. By seq (3, 4, 6) the order would be exactly
    // the reverse, so seq cannot be what sorts this bar. A start that lies just ahead does not
    // keep sevencharge out.
    EXPECT_EQ(tabs(*limited), (std::vector<std::string>{"resetcharge", "sevencharge", "armydaycharge"}))
        << "by mshow, then by start";
    EXPECT_EQ(selected(*limited), std::vector<std::string>{"resetcharge"});
    EXPECT_EQ(limited->showView()->className(), "RestFirstChargeUi");
}

TEST_F(ActiveDialogTest, APreSelectedKeyShowsItsPageAndATapReplacesIt) {
    // sevencharge is the second tab, so its selection cannot come from the default choice of the
    // first.
    auto dialog = hub("sevencharge", true);
    EXPECT_EQ(selected(*dialog), std::vector<std::string>{"sevencharge"});
    ASSERT_TRUE(dynamic_cast<SevenchargeUi*>(dialog->showView()));
    EXPECT_EQ(pages(*dialog), 1);

    ASSERT_TRUE(tap(*dialog, "tab armydaycharge"));
    EXPECT_EQ(selected(*dialog), std::vector<std::string>{"armydaycharge"});
    ASSERT_TRUE(dynamic_cast<RechargeRebateUi*>(dialog->showView()));
    EXPECT_EQ(pages(*dialog), 1) << "the new page replaces the old";

    // The tap still has to reach the tab; what must not happen is that the page goes away or
    // changes its class.
    ASSERT_TRUE(tap(*dialog, "tab armydaycharge"));
    EXPECT_TRUE(dynamic_cast<RechargeRebateUi*>(dialog->showView())) << "the selected tab ignores a tap";
}

TEST_F(ActiveDialogTest, AKeyWithoutATabInTheBarShowsItsPageWithNoTabSelected) {
    // onermbgift belongs to the permanent bar while the limited one is asked for, so the page has
    // to follow from the key and not from a selected tab.
    auto dialog = hub("onermbgift", true);
    EXPECT_TRUE(selected(*dialog).empty());
    EXPECT_EQ(dialog->showView()->className(), "OneRmbgIftUi");
}

TEST_F(ActiveDialogTest, ThePrivilegeTabShowsItsBadge) {
    // Set before the hub exists, so the badge has to be right when the tab is built; clearing it
    // further down checks that an open tab follows the change.
    RedPointCenter::instance().set("REDPOINT_ACTIVE_VIPPRIVAGE", true);
    auto dialog = hub("privilege", false);
    EXPECT_EQ(dialog->showView()->className(), "VipPrivilegeUi");
    // A reference into the open hub, as is the iterator found in it: both hold only as long as the
    // hub does not rebuild its cells.
    const auto& cells = dialog->cells();
    const auto privilege = std::find_if(cells.begin(), cells.end(),
                                        [](const auto& cell) { return cell->activeName() == "privilege"; });
    ASSERT_NE(privilege, cells.end());
    EXPECT_TRUE((*privilege)->field("redpointSprite")->isVisible());
    EXPECT_EQ(text(**privilege, "active1Label"), getlocal("limActivity_privilege"));
    RedPointCenter::instance().set("REDPOINT_ACTIVE_VIPPRIVAGE", false);
    runFrames(1);
    EXPECT_FALSE((*privilege)->field("redpointSprite")->isVisible());
}

TEST_F(ActiveDialogTest, TheDriverOpensTheHubOnTheBarOfItsKey) {
    // The form gets a key and no bar, so it has to work out the bar itself. The three tabs counted
    // at the end tell the limited bar from the permanent one, which has five.
    const DevOpener::Form* form = DevOpener::find("ActiveDialog");
    ASSERT_TRUE(form && form->make);
    auto dialog = std::dynamic_pointer_cast<ActiveDialog>(form->make(json::array({"sevencharge"})));
    ASSERT_TRUE(dialog);
    dialog->show();
    runFrames(1);
    EXPECT_EQ(selected(*dialog), std::vector<std::string>{"sevencharge"});
    EXPECT_EQ(tabs(*dialog).size(), 3u) << "the limited bar";
}

}  // namespace
}  // namespace active_test
