// The audit tab: fetching the applications, the reply's shapes, the rows, accept (with the full alliance
// refused on the client) and refuse, each followed by a new fetch, and the fetch of every showing.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/models/Alliance.h"
#include "app/ui/alliance/AllianceCheckCardCellUi.h"
#include "app/ui/alliance/AllianceCheckCardUi.h"
#include "app/ui/alliance/AllianceMyAllianceDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace {

// Plays the server for the audit tab: the card sends a fetch when shown, a test answers it with a
// list of applicants, and the rows are then read or tapped. An accept or refuse that gets its
// reply leads to another fetch, so a test has to answer twice before it looks at the rows again.
// The member count in the shared Alliance model decides whether an accept is sent at all. Frames
// are run after a reply before the list is read.
json applicant(long long uid, const char* name) {
    return {{"uid", uid}, {"name", name}, {"pic", 2}, {"mililevel", 1}, {"level", 20}, {"warpoint", 6100}};
}

// The applicants sit deep in the reply, at alliance, alliance_me, ds, apply. The member counts
// repeat those of SetUp, so an ordinary reply does not make the alliance full.
json replyOf(const json& apply) {
    return {{"alliance",
             {{"alliance_me", {{"id", 7001}, {"mn", 6}, {"maxmn", 40}, {"ds", {{"apply", apply}}}}}}}};
}

class AllianceAuditTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        // Registers the real card under its class name, for code that creates it through the
        // registry; the creation argument is ignored.
        engine::ClassRegistry::instance().add<BaseUi>("AllianceCheckCardUi", [](const json&) {
            return std::static_pointer_cast<BaseUi>(BaseUi::make<AllianceCheckCardUi>());
        });
        // 6 of 40 members leaves room, so an accept goes out unless a test raises the count.
        Alliance::instance().update(
            {{"alliance_me", {{"id", 7001}, {"mn", 6}, {"maxmn", 40}}}, {"myguild", {{"po", 1}}}});
    }
    std::shared_ptr<AllianceCheckCardUi> showCard() {
        auto card = show<AllianceCheckCardUi>();
        // The list joins the refresh loop a moment after it enters.
        runFor(0.5);
        return card;
    }
    // Counts from 1, unlike the vector behind it, and gives null for 0 or a number past the end.
    // The list holds ListViewCell wrappers, so the row is taken from inside one.
    static AllianceCheckCardCellUi* row(const AllianceCheckCardUi& card, std::size_t n) {
        const auto& cells = card.listView()->cells();
        if (n < 1 || n > cells.size()) return nullptr;
        auto* holder = dynamic_cast<ListViewCell*>(cells[n - 1].get());
        return holder ? dynamic_cast<AllianceCheckCardCellUi*>(holder->ui()) : nullptr;
    }
    // Counts over the commands sent so far in the test, so callers compare with an earlier count
    // or know the exact total.
    int fetches() const {
        int count = 0;
        for (const std::string& command : commands())
            count += command == "alliance.getapply";
        return count;
    }
};

// The cases depend on their order. The list starts with two rows, and the refused reply must leave
// both; the replies without applicants then empty it, "three" fills it again, and "none" empties
// it for the final check of the message.
TEST_F(AllianceAuditTest, TheRepliesShapeTheListAndARefusedFetchKeepsIt) {
    auto card = showCard();
    // Showing the card is enough to send the first fetch; the test asks for nothing itself.
    ASSERT_EQ(fetches(), 1);
    auto* empty = card->listView()->emptyMessageUi();
    ASSERT_NE(empty, nullptr) << "before the first reply";
    EXPECT_EQ(empty->string(), getlocal("empty_message_alliance_check"));

    answer(replyOf({applicant(100101, "Fresh Mast"), applicant(100102, "Salt Spray")}));
    runFrames(2);
    ASSERT_EQ(card->listView()->cells().size(), 2u);
    auto* first = row(*card, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->field<engine::Label>("memberNameLabel")->string(), "Fresh Mast");
    EXPECT_EQ(first->field<engine::Label>("fightingNumLabel")->string(), "6100");
    EXPECT_EQ(first->field<engine::Label>("memberLevelLabel")->string(), "20");

    struct Case {
        const char* what;
        json data;
        int ret;
        std::size_t rows;
    };
    // The refused case carries an empty applicant list, so the two rows that remain show that the
    // body of a refused reply is not applied. The two incomplete shapes count as no applicants.
    const Case cases[] = {
        {"refused", replyOf(json::array()), 1, 2},
        {"no ds", {{"alliance", {{"alliance_me", {{"id", 7001}}}}}}, 0, 0},
        {"no alliance", json::object(), 0, 0},
        {"three", replyOf({applicant(1, "a"), applicant(2, "b"), applicant(3, "c")}), 0, 3},
        {"none", replyOf(json::array()), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each showing starts a new fetch, which is the request answered on the next line.
        card->onViewShow();
        answer(c.data, c.ret);
        runFrames(2);
        EXPECT_EQ(card->listView()->cells().size(), c.rows);
    }
    ASSERT_NE(card->listView()->emptyMessageUi(), nullptr);
    EXPECT_TRUE(card->listView()->emptyMessageUi()->isVisible());
}

// The command is the last request straight after the tap, so no confirmation stands between them.
// The successful reply then brings both the toast and a new fetch.
TEST_F(AllianceAuditTest, AcceptAndRefuseGoWithoutAQuestionAndFetchAgain) {
    auto card = showCard();
    answer(replyOf(json::array({applicant(100101, "Fresh Mast")})));
    runFrames(2);
    struct Case {
        const char* button;
        const char* command;
        json data;
        const char* toast;
    };
    // The third case succeeds too, but alliance_update in its data changes the toast; the list is
    // still fetched again.
    const Case cases[] = {
        {"refuseButton", "alliance.refuse", json::object(), "alliance_refuse_success"},
        {"passButton", "alliance.accept", json::object(), "alliance_agree_success"},
        {"passButton", "alliance.accept", {{"alliance_update", 1}}, "alliance_data_changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        ASSERT_TRUE(tap(*row(*card, 1), c.button));
        ASSERT_EQ(lastRequest()["cmd"], c.command);
        EXPECT_EQ(lastRequest()["params"]["auid"], 100101);
        // Taken before the reply, so that the extra fetch is tied to the reply and not to the tap.
        const int before = fetches();
        answer(c.data);
        runFrames(1);
        EXPECT_EQ(toasts().back(), getlocal(c.toast));
        EXPECT_EQ(fetches(), before + 1);
        // Answers the new fetch with the same applicant, which gives the next case a row 1 to tap.
        answer(replyOf(json::array({applicant(100101, "Fresh Mast")})));
        runFrames(2);
    }
}

TEST_F(AllianceAuditTest, AFullAllianceRefusesTheAcceptWithoutARequest) {
    auto card = showCard();
    answer(replyOf(json::array({applicant(100101, "Fresh Mast")})));
    runFrames(2);
    // 40 of 40 is exactly full and 41 is over, so a check for equality alone would let the second
    // accept through.
    for (double mn : {40.0, 41.0}) {
        Alliance::instance().update({{"alliance_me", {{"id", 7001}, {"mn", mn}, {"maxmn", 40}}}});
        // Clears the toast of the pass before, as the list of toasts is compared whole.
        CommonDialogTool::removeAllTips();
        const std::size_t before = socket->requests().size();
        ASSERT_TRUE(tap(*row(*card, 1), "passButton"));
        EXPECT_EQ(socket->requests().size(), before);
        EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("alliance_apply_limit_num")});
        EXPECT_EQ(card->listView()->cells().size(), 1u);
    }
}

// Guards against a double fetch when the tab is first created and shown: the total is 1 after the
// first showing and 2 after leaving the tab and coming back.
TEST_F(AllianceAuditTest, TheFirstShowingSendsOneFetchAndEveryLaterShowingOne) {
    auto dialog = BaseUi::make<AllianceMyAllianceDialog>();
    dialog->show();
    runFrames(2);
    ASSERT_TRUE(tap(*dialog, AllianceMyAllianceDialog::kAuditTab));
    runFrames(1);
    EXPECT_EQ(fetches(), 1);
    answer(replyOf(json::array()));
    runFrames(1);
    ASSERT_TRUE(tap(*dialog, AllianceMyAllianceDialog::kInfoTab));
    ASSERT_TRUE(tap(*dialog, AllianceMyAllianceDialog::kAuditTab));
    runFrames(1);
    EXPECT_EQ(fetches(), 2);
}

}  // namespace
