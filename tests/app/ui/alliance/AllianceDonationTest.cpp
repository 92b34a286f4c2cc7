// The donation dialog: the kinds' rows, the lock that the server's donation count holds, the gold and gem
// checks before sending, the donation log with its empty text and watermark, and the reload of the
// information tab's log.

#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceDonationDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "support/TimeZone.h"

using nlohmann::json;

namespace {

// The tests feed the alliance model, let a frame pass and read the dialog's fields by name. The
// frame matters, because the locks and the totals follow the model during the frame and not at the
// moment of the update.
class AllianceDonationTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        // No log and a donation count of 0, so the kinds are open when a test begins.
        setAlliance(json::object(), 0);
        // Exactly the costs of the first and third rows, so a check that wanted more than the
        // price would fail.
        Player::instance().update({{"gold", 50000}, {"gem", 200}});
    }
    // Writes the alliance record and the player's own part together. `donate` is the count that
    // locks the kinds.
    static void setAlliance(const json& ds, int donate) {
        json me = {{"id", 7001}, {"level", 3}, {"ctv", 4200}, {"pic", 3}};
        // A null leaves the key out altogether, which is a different input from an empty object.
        // The test of the empty text uses both.
        if (!ds.is_null()) me["ds"] = ds;
        Alliance::instance().update(
            {{"alliance_me", me}, {"myguild", {{"po", 0}, {"ctv", 350}, {"info", {{"donate", donate}}}}}});
    }
    std::shared_ptr<AllianceDonationDialog> openDialog() {
        auto dialog = BaseUi::make<AllianceDonationDialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // Gives the states in the order of the kinds, 1 to 3, so one comparison covers the whole lock.
    static std::vector<bool> enabled(AllianceDonationDialog& dialog) {
        std::vector<bool> states;
        for (int kind = 1; kind <= 3; ++kind)
            states.push_back(
                dialog.field<engine::Button>(AllianceDonationDialog::buttonName(kind))->isEnabled());
        return states;
    }
    static std::string label(AllianceDonationDialog& dialog, const std::string& name) {
        return dialog.field<engine::Label>(name)->string();
    }
    // Collects the rich texts that are direct children of the list's items. A row with an empty
    // text still counts as a row, and an item without such a text adds nothing.
    static std::vector<std::string> logRows(AllianceDonationDialog& dialog) {
        std::vector<std::string> rows;
        for (const auto& item : dialog.logList()->items())
            for (const auto& child : item->children())
                if (auto* row = dynamic_cast<RichTextNode*>(child.get())) rows.push_back(row->text());
        return rows;
    }
};

TEST_F(AllianceDonationTest, TheRowsShowTheTableAndTheTotalsFollowTheModel) {
    auto dialog = openDialog();
    EXPECT_EQ(label(*dialog, "cost1Label"), "50000");
    EXPECT_EQ(label(*dialog, "cost3Label"), "200");
    EXPECT_EQ(label(*dialog, "constructionDesc3Label"), getlocal("alliance_donationDesc1", {1000}));
    EXPECT_EQ(label(*dialog, "contributionDesc3Label"), getlocal("alliance_donationDesc2", {1500}));
    EXPECT_EQ(dialog->field<engine::Button>("diamond1Button")->titleLabel().string(),
              getlocal("alliance_juanxian"));
    // Two fields called `ctv` are in play: this total is the one in `myguild`, and 4200 is the one
    // in `alliance_me`.
    EXPECT_EQ(label(*dialog, "donateNumlabel"), "350");
    EXPECT_EQ(label(*dialog, "buildNumlabel"), "4200");
    // The dialog stays open, so the new figure has to arrive through the model and not through a
    // fresh build.
    Alliance::instance().update({{"myguild", {{"po", 0}, {"ctv", 450}, {"info", {{"donate", 0}}}}}});
    runFrames(1);
    EXPECT_EQ(label(*dialog, "donateNumlabel"), "450");
}

// One count rules all three buttons: 0 opens them, 1 locks them, and 0 opens them again without
// reopening the dialog.
TEST_F(AllianceDonationTest, TheServersCountLocksAllThreeKindsUntilItIsBackToZero) {
    auto dialog = BaseUi::make<AllianceDonationDialog>();
    // The buttons start locked although the count is 0. The first frame opens them.
    EXPECT_EQ(enabled(*dialog), (std::vector<bool>{false, false, false})) << "before the first frame";
    dialog->show();
    runFrames(1);
    EXPECT_EQ(enabled(*dialog), (std::vector<bool>{true, true, true}));
    Alliance::instance().update({{"myguild", {{"po", 0}, {"ctv", 450}, {"info", {{"donate", 1}}}}}});
    runFrames(1);
    EXPECT_EQ(enabled(*dialog), (std::vector<bool>{false, false, false}));
    Alliance::instance().update({{"myguild", {{"po", 0}, {"ctv", 450}, {"info", {{"donate", 0}}}}}});
    runFrames(1);
    EXPECT_EQ(enabled(*dialog), (std::vector<bool>{true, true, true}));
}

// Each price is tried at its edge, with plenty of the other currency where the payment should
// fail: 49999 gold is refused despite 999 gems, and 199 gems are refused despite 999999 gold.
TEST_F(AllianceDonationTest, ADonationIsSentOnlyWhenThePlayerCanPayForIt) {
    struct Case {
        const char* button;
        long long gold, gem;
        bool sent;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"goldButton", 50000, 0, true, {}},
        {"goldButton", 49999, 999, false, {getlocal("error_goldNotEnough")}},
        {"diamond1Button", 0, 20, true, {}},
        {"diamond2Button", 999999, 199, false, {getlocal("error_gemNotEnough")}},
    };
    // One dialog can serve every case because the replies carry no new donation count, so the
    // buttons never lock in between.
    auto dialog = openDialog();
    for (const Case& c : cases) {
        const std::size_t before = socket->requests().size();
        CommonDialogTool::removeAllTips();
        Player::instance().update({{"gold", c.gold}, {"gem", c.gem}});
        ASSERT_TRUE(tap(*dialog, c.button));
        EXPECT_EQ(socket->requests().size(), before + (c.sent ? 1 : 0))
            << c.button << " " << c.gold << " " << c.gem;
        EXPECT_EQ(toasts(), c.toasts) << c.button;
        if (c.sent) {
            EXPECT_EQ(lastRequest()["cmd"], "alliance.donate");
            answer(json::object());
        }
    }
    // Exactly the price of the third kind, to show which number that button sends.
    Player::instance().update({{"gem", 200}});
    ASSERT_TRUE(tap(*dialog, "diamond2Button"));
    EXPECT_EQ(lastRequest()["params"]["donatetype"], 3);
}

TEST_F(AllianceDonationTest, AnAllianceWithoutDonationsShowsTheEmptyTextOverTheWatermark) {
    // The three ways of having no donations are no `ds` at all, a `ds` without a log, and an empty
    // log.
    for (const json& ds : {json(nullptr), json::object(), json{{"log", json::array()}}}) {
        setAlliance(ds, 0);
        auto dialog = openDialog();
        auto* empty = dialog->field<engine::Label>("notDonationLabel");
        EXPECT_TRUE(empty->isVisible()) << ds;
        EXPECT_EQ(empty->string(), getlocal("alliance_NotDonation"));
        EXPECT_TRUE(logRows(*dialog).empty());
        EXPECT_TRUE(dialog->field("legionSprite")->isVisible());
        // The dialog is closed and a frame is run so that the next round builds a new one from its
        // own data.
        dialog->close();
        runFrames(1);
    }
}

// An entry holds the name, the time, the kind, a further value and, if present, the construction
// gained. An entry may be cut short or not be a list at all, and must still give a row.
TEST_F(AllianceDonationTest, EachLogEntryShowsTheLocalTimeTheNameAsTypedAndTheConstructionGained) {
    // The rows show local time, so without a fixed zone 09:05 would shift with the machine's
    // setting.
    testing_support::TimeZone zone("UTC");
    std::tm at{};
    // `tm_year` counts from 1900 and `tm_mon` from 0, so month 6 is July and appears as 07.
    at.tm_year = 2026 - 1900;
    at.tm_mon = 6;
    at.tm_mday = 3;
    at.tm_hour = 9;
    at.tm_min = 5;
    const long long t = timegm(&at);
    auto line = [](std::string name, std::string gain) {
        return getlocal("alliance_donationLog", {"07", "03", "09", "05", name, gain});
    };
    // Ann's own figure of 1200 is used as it is. Bo has none, so the 300 of kind 2 comes from the
    // table. Kind 9 is not in the table and leaves the gain blank. Cy has no time, which reads as
    // 0 and gives 01/01 00:00. The last entry is no list and becomes an empty row, which keeps the
    // count at five.
    setAlliance({{"log", json::array({json::array({"Ann", t, 3, 0, 1200}), json::array({"Bo", t, 2, 0}),
                                      json::array({"[b]x", t, 9, 0}), json::array({"Cy"}), "not a list"})}},
                0);
    auto dialog = openDialog();
    EXPECT_FALSE(dialog->field("notDonationLabel")->isVisible());
    const std::vector<std::string> rows = logRows(*dialog);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], line("Ann", "1200"));
    EXPECT_EQ(rows[1], line("Bo", "300"));
    // The brackets come back escaped, so the rich text shows them as typed instead of reading them
    // as a tag.
    EXPECT_EQ(rows[2], line("\\[b\\]x", ""))
        << "a kind outside the table without a figure gains nothing shown";
    EXPECT_EQ(rows[3], getlocal("alliance_donationLog", {"01", "01", "00", "00", "Cy", ""}));
    EXPECT_EQ(rows[4], "");
}

TEST_F(AllianceDonationTest, OpeningAndEachSuccessfulDonationReloadTheInformationTabsLog) {
    // The panel has to be showing before the dialog opens, or the first reload would find nothing
    // to count.
    showPanel("AllianceMyAllianceCardUi");
    auto dialog = openDialog();
    EXPECT_EQ(reloads["AllianceMyAllianceCardUi"], 1);
    ASSERT_TRUE(tap(*dialog, "goldButton"));
    // The non-zero result makes this a refusal: no reload, and the buttons stay open for another
    // try.
    answer(json::object(), 3);
    EXPECT_EQ(reloads["AllianceMyAllianceCardUi"], 1) << "a refusal changes nothing";
    EXPECT_EQ(enabled(*dialog), (std::vector<bool>{true, true, true}));
    ASSERT_TRUE(tap(*dialog, "goldButton"));
    // The reply brings the new total, one log entry and a count of 1, so one answer must update
    // the log, the construction figure and the lock.
    answer(
        {{"alliance",
          {{"alliance_me", {{"id", 7001}, {"ctv", 4300}, {"pic", 12}, {"ds", {{"log", {{"Me", 0, 1, 0}}}}}}},
           {"myguild", {{"po", 0}, {"ctv", 450}, {"info", {{"donate", 1}}}}}}}});
    EXPECT_EQ(reloads["AllianceMyAllianceCardUi"], 2);
    EXPECT_EQ(logRows(*dialog).size(), 1u);
    // The lock and the total are read after a frame, since they follow the model from there.
    runFrames(1);
    EXPECT_EQ(enabled(*dialog), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(label(*dialog, "buildNumlabel"), "4300");
}

}  // namespace
