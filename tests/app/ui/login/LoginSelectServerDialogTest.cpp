// The server dialog: groups of ten, the servers of the chosen group with the newest marked, the remembered
// accounts whose server is listed, and the callbacks, each after the server was selected.

#include "LoginScreenFixture.h"
#include "app/config/AccountUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/network/base.h"
#include "app/ui/login/LoginRecentServerCell.h"
#include "app/ui/login/LoginSelectServerButtonCell.h"
#include "app/ui/login/LoginSelectServerCell.h"
#include "app/ui/login/LoginSelectServerDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace login_screen_test {
namespace {

// Opens the server dialog over a made-up list and turns its groups, servers and remembered
// accounts into plain values that can be compared whole. open() fills the shared server table
// before it makes the dialog, which reads the list from there. Both callbacks append a line to
// `chosen` with the zone current at that moment, so a test can see that the server was selected
// before the callback ran. In the strings a "*" ends the selected group and a "+" the server
// marked new.
class LoginSelectServerDialogTest : public LoginScreenTest {
  protected:
    std::shared_ptr<LoginSelectServerDialog> open(long long servers) {
        serverCfg().setServerTable(listOf(zonesUpTo(servers)));
        auto dialog = BaseUi::make<LoginSelectServerDialog>(
            [this](const std::string& pid, const std::string& plugin) {
                chosen.push_back("account " + pid + " " + plugin + " in zone " + zoneNow());
            },
            [this] { chosen.push_back("server in zone " + zoneNow()); });
        dialog->show();
        return dialog;
    }
    static std::string zoneNow() { return base().curZoneID ? std::to_string(*base().curZoneID) : "none"; }

    // Each holder in the list carries the real cell as its first child, so a holder must not be
    // empty. A child of another type is not skipped: it leaves a null pointer in the result, at
    // its own place.
    template <class Cell>
    static std::vector<Cell*> cellsOf(ListView* list) {
        std::vector<Cell*> cells;
        for (const auto& holder : list->cells())
            cells.push_back(dynamic_cast<Cell*>(holder->children().front().get()));
        return cells;
    }
    static std::vector<std::string> groupTitles(LoginSelectServerDialog& dialog) {
        std::vector<std::string> titles;
        for (auto* cell : cellsOf<LoginSelectServerButtonCell>(dialog.buttonList()))
            titles.push_back(cell->field<engine::Button>("positionButton")->titleText() +
                             (cell->isSelected() ? "*" : ""));
        return titles;
    }
    // The servers shown, top first, with "+" on the one marked new.
    static std::vector<std::string> servers(LoginSelectServerDialog& dialog) {
        std::vector<std::string> names;
        for (auto* cell : cellsOf<LoginSelectServerCell>(dialog.serverList())) {
            const bool isNew = cell->findField("imgNew")->isVisible();
            // Exactly one of the two marks may be visible on a cell. The check sits in the helper
            // so that every test reading the servers makes it.
            EXPECT_NE(isNew, cell->findField("imgHot")->isVisible());
            names.push_back(cell->field<engine::Button>("ServerButton")->titleText() + (isNew ? "+" : ""));
        }
        return names;
    }
    // Counts down with both ends included: harbours(20, 11) gives ten names from "Harbour 20" to
    // "Harbour 11".
    static std::vector<std::string> harbours(long long from, long long to) {
        std::vector<std::string> names;
        for (long long zone = from; zone >= to; --zone)
            names.push_back("Harbour " + std::to_string(zone));
        return names;
    }

    std::vector<std::string> chosen;
};

TEST_F(LoginSelectServerDialogTest, ServersComeInGroupsOfTenWithTheNewestGroupSelectedFirst) {
    auto newestFirst = [](long long n, long long to) {
        auto names = harbours(n, to);
        // The "+" goes on the first name only, as the newest server is shown on top. The guard is
        // needed because front() on an empty vector is undefined.
        if (!names.empty()) names.front() += "+";
        return names;
    };
    // Groups are cut from zone 1 upwards, so the newest one holds the remainder: 25 servers give
    // 21-25 on top, 11 leave a group of one, 20 fill both groups, and 0 give neither groups nor
    // servers.
    struct Case {
        long long n;
        std::vector<std::string> groups;
        std::vector<std::string> shown;
    } cases[] = {
        {25, {"Zones 21-25*", "Zones 11-20", "Zones 1-10"}, newestFirst(25, 21)},
        {20, {"Zones 11-20*", "Zones 1-10"}, newestFirst(20, 11)},
        {11, {"Zones 11-11*", "Zones 1-10"}, newestFirst(11, 11)},
        {10, {"Zones 1-10*"}, newestFirst(10, 1)},
        {1, {"Zones 1-1*"}, newestFirst(1, 1)},
        {0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        SetUp();
        auto dialog = open(c.n);
        EXPECT_EQ(dialog->length(), c.n);
        EXPECT_EQ(groupTitles(*dialog), c.groups);
        EXPECT_EQ(servers(*dialog), c.shown);
        TearDown();
    }
}

TEST_F(LoginSelectServerDialogTest, AGroupTapShowsItsServersAndOnlyTheNewestIsEverMarked) {
    auto dialog = open(25);
    // These pointers are used again after the first tap, so the test relies on the group cells
    // staying alive while the servers beside them change.
    auto groups = cellsOf<LoginSelectServerButtonCell>(dialog->buttonList());
    ASSERT_TRUE(tap(*groups[1], "positionButton"));
    EXPECT_EQ(groupTitles(*dialog), (std::vector<std::string>{"Zones 21-25", "Zones 11-20*", "Zones 1-10"}));
    EXPECT_EQ(servers(*dialog), harbours(20, 11)) << "no server of an older group is marked new";
    // For the group "Zones 11-20" the index is 11, the lowest zone in it.
    EXPECT_EQ(dialog->clickIndex(), 11);
    ASSERT_TRUE(tap(*groups[0], "positionButton"));
    EXPECT_EQ(servers(*dialog).front(), "Harbour 25+");
    auto first = cellsOf<LoginSelectServerCell>(dialog->serverList()).front();
    EXPECT_EQ(first->field<engine::Button>("ServerButton")->titleLabel().textColor(),
              (engine::Color4B{0, 255, 0, 255}));
}

// Ten servers are listed, so the account in zone 40 drops out and the other three keep the order
// in which they were saved. Portrait 5 is used as it is; 13 and the text "../x" both give picture
// 12.
TEST_F(LoginSelectServerDialogTest, OnlyRememberedAccountsOfListedServersShowAndAPortraitOutOfRangeIsTwelve) {
    SaveSignedAccountInfo("100", "Ann", "3", "5", "GUEST_a", "0");
    SaveSignedAccountInfo("101", "Gone", "40", "2", "GUEST_g", "0");
    SaveSignedAccountInfo("102", "Bo", "7", "13", "GG_b", "600001");
    SaveSignedAccountInfo("103", "Cy", "2", "../x", "GC_c", "500000");
    auto dialog = open(10);
    auto accounts = cellsOf<LoginRecentServerCell>(dialog->recentList());
    ASSERT_EQ(accounts.size(), 3u);
    const std::pair<std::string, std::string> expected[] = {
        {"Ann", "ccs/BigImages/userIcon/pic5.webp"},
        {"Bo", "ccs/BigImages/userIcon/pic12.webp"},
        {"Cy", "ccs/BigImages/userIcon/pic12.webp"},
    };
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        EXPECT_EQ(accounts[i]->field<engine::Label>("playerName")->string(), expected[i].first);
        EXPECT_EQ(accounts[i]->field<engine::Sprite>("playerIcon")->pictureName(), expected[i].second);
    }
    // The saved record holds only the zone, 7; the name shown comes from the server list.
    EXPECT_EQ(accounts[1]->field<engine::Label>("lbTitle")->string(), "Harbour 7");
}

// Covers the three ways out of the dialog: an account, a server and the back button.
TEST_F(LoginSelectServerDialogTest,
       EachChoiceSelectsTheServerBeforeItsCallbackAndTheBackButtonChoosesNothing) {
    SaveSignedAccountInfo("102", "Bo", "7", "3", "GG_b", "600001");
    auto dialog = open(10);
    ASSERT_TRUE(tap(*cellsOf<LoginRecentServerCell>(dialog->recentList()).front(), "ServerButton"));
    // The zone in this line is read inside the callback, so 7 appears only if the selection was
    // made first.
    EXPECT_EQ(chosen, std::vector<std::string>{"account GG_b 600001 in zone 7"});
    EXPECT_EQ(BaseDialog::showingDialog().size(), 0u);

    dialog = open(5);
    // Five servers are shown from 5 down to 1, so the last cell is zone 1.
    ASSERT_TRUE(tap(*cellsOf<LoginSelectServerCell>(dialog->serverList()).back(), "ServerButton"));
    EXPECT_EQ(chosen.back(), "server in zone 1");
    EXPECT_EQ(BaseDialog::showingDialog().size(), 0u);

    dialog = open(10);
    bool back = false;
    dialog->setBackCallback([&] { back = true; });
    touch.tapAt({100, 935});
    EXPECT_EQ(BaseDialog::showingDialog().size(), 1u) << "a tap beside the lists does nothing";
    ASSERT_TRUE(tap(*dialog, "backButton"));
    EXPECT_TRUE(back);
    // Two entries, from the account and the server before, and the zone still 1: going back ran
    // neither callback and selected nothing.
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_EQ(base().curZoneID, 1);
}

}  // namespace
}  // namespace login_screen_test
