// The limited-time threshold dialogs (one table of what differs): the threshold order, the window's
// dates, the list built again on a new claim (not for blueprints), the total and the close at the end.

#include <gtest/gtest.h>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/network/base.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/thresholds/LimActivityThresholdDialog.h"

namespace active_test {
namespace {

using nlohmann::json;

// Runs three threshold dialogs through one life cycle: open with a state, take a new total and
// claim, and close when the server time passes the end. States go in through limActivity(), which
// also answers a configuration request if one follows, and the dialogs read the tables set at the
// start of the test. Each pass must put the server time back, because the time is shared by the
// passes. A second test checks the date text alone, without a dialog.
class LimActivityThresholdDialogsTest : public ActiveTest {
  protected:
    // A new state may make the client ask for the activity configuration. The request count is
    // compared first, so that an older request is not mistaken for this one and an empty request
    // list is never read.
    void limActivity(const json& block) {
        const auto before = socket->requests().size();
        fill({{"limactivity", block}});
        if (socket->requests().size() > before &&
            json::parse(socket->requests().back().text)["cmd"] == "limactive.getactivecfg")
            answer();
    }
    // Created by class name through the registry, so that the case table can name its dialogs as
    // plain text.
    std::shared_ptr<LimActivityThresholdDialog> open(const std::string& className) {
        auto dialog = std::dynamic_pointer_cast<LimActivityThresholdDialog>(
            engine::ClassRegistry::instance().create<BaseUi>(className));
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // As json keys the three sort as text, "1", "10", "2", so a list in the order 1, 2, 10 proves
    // a sort by number. The values follow the keys: 100, 200 and 1000.
    static json thresholds(const char* valueField) {
        json rows = json::object();
        for (const char* key : {"10", "2", "1"})
            rows[key] = {{valueField, std::stoi(key) * 100}, {"gift", "3_100"}, {"r", "3_100"}};
        return rows;
    }
    // The first builder of each list cell, counted: a rebuild makes new cells.
    static const engine::Node* firstCell(LimActivityThresholdDialog& dialog) {
        // Null for an empty list; otherwise the cell's address, which is compared but not read
        // through.
        return dialog.listView()->cells().empty() ? nullptr : dialog.listView()->cells().front().get();
    }
};

TEST_F(LimActivityThresholdDialogsTest, EachDialogListsItsThresholdsInNumberOrderAndFollowsItsState) {
    // The buypaper table differs in shape: its thresholds sit one level deeper, under "rewards",
    // and use "points" instead of "gem".
    configs({{"acccharge", thresholds("gem")},
             {"accspend", thresholds("gem")},
             {"buypaper", {{"rewards", thresholds("points")}}}});
    struct Case {
        const char* dialog;
        const char* key;
        const char* totalField;
        const char* totalNode;
        const char* goButton;
        // Whether a new claim replaces the cells; false for buypaper, whose first cell must stay
        // the same object.
        bool rebuilds;
    } cases[] = {
        {"LimActivity_accchargeDialog", "acccharge", "addgem", "chargenum", "chargeButton", true},
        {"LimActivity_accspendDialog", "accspend", "usegem", "chargenum", "chargeButton", true},
        {"LimActivity_buypaperDialog", "buypaper", "point", "activityInfo", "Getbutton", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        limActivity({{c.key,
                      {{"seq", 1},
                       {c.totalField, 250},
                       {"hadget", json::object()},
                       {"st", kNow},
                       {"et", kNow + 9000}}}});
        auto dialog = open(c.dialog);
        EXPECT_EQ(dialog->keys(), (std::vector<std::string>{"1", "2", "10"}));
        ASSERT_EQ(dialog->listView()->cells().size(), 3u);
        EXPECT_EQ(text(*dialog, c.totalNode), "250");
        const engine::Node* before = firstCell(*dialog);
        // Going from 250 to 300 crosses none of the thresholds 100, 200 and 1000, so the claim on
        // "1" is the only change that concerns a row.
        limActivity(
            {{c.key,
              {{"seq", 1}, {c.totalField, 300}, {"hadget", {{"1", 1}}}, {"st", kNow}, {"et", kNow + 9000}}}});
        runFrames(1);
        EXPECT_EQ(text(*dialog, c.totalNode), "300");
        EXPECT_EQ(firstCell(*dialog) != before, c.rebuilds)
            << "a new claimed threshold builds the list again";
        EXPECT_EQ(dialog->listView()->cells().size(), 3u);
        // The server time jumps past the end.
        base().setServerTime(kNow + 9005);
        // The end is kNow + 9000, so the time is now five seconds past it and a single frame must
        // take the dialog out of the scene.
        runFrames(1);
        EXPECT_EQ(dialog->parent(), nullptr);
        // The next pass opens a window that starts at kNow again; with the late time left in place
        // its dialog would already be over.
        base().setServerTime(kNow);
    }
}

// The end is exclusive: 31 days after 1 March 00:00 is 1 April 00:00, and the text names 31 March
// as the last day.
TEST_F(LimActivityThresholdDialogsTest, TheWindowEndsOnTheDayBeforeAMidnightEnd) {
    // 1 March 00:00 to 1 April 00:00 of 2027 in the fixture's time zone.
    const json state = {{"st", 1803826800}, {"et", 1806505200}};
    EXPECT_EQ(
        LimActivityThresholdDialog::windowText(state),
        getlocal("month", {3}) + getlocal("day", {1}) + "-" + getlocal("month", {3}) + getlocal("day", {31}));
}

}  // namespace
}  // namespace active_test
