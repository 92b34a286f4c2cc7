// The contest's bets: the bet dialog's two sides (a bye, a side without an entry), a bet and what it
// changes; the bet ranking's order without empty slots, its place marks and numbers, and an empty bracket.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/AllianceContest.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceFixture.h"
#include "app/ui/allianceContest/AllianceContestAbetDialog.h"
#include "app/ui/allianceContest/AllianceContestBetCellUi.h"
#include "app/ui/allianceContest/AllianceContestBetRankDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace {

// Checks the bet dialog and the bet ranking, both fed with entries in the bracket's array form.
// The bet dialog reads the list and the two sides from the AllianceContest singleton, so these are
// stored before it is shown; a tap sends the slot of the side's entry, and the answer decides
// whether counts and buttons change. The ranking instead gets its list from the reply passed to
// it, drops the empty slots and orders the rest by bets, and its cells are also checked one by
// one.
json entry(int slot, long long aid, long long zid, long long bets) {
    return json::array({slot, aid, zid, 1, bets, "Alliance " + std::to_string(slot), 3, 20, 0, "Leader"});
}

// Takes the zone before the alliance id, the reverse of entry(); swapped numbers would still
// compile but no longer pair the side with its entry.
json side(const char* name, long long zid, long long aid) {
    return {{"name", name}, {"zid", zid}, {"aid", aid}, {"pic", 4}};
}

class AllianceContestBetTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        Player::instance().update({{"uid", 100001}, {"mygid", 7001}});
    }
    // "(none)" stands for a missing label, which keeps it apart from a label that exists and is
    // empty.
    static std::string text(BaseUi& ui, const std::string& name) {
        auto* label = ui.field<engine::Label>(name);
        return label ? label->string() : "(none)";
    }
    // A missing button also reads as not usable.
    static bool usable(BaseUi& ui, const std::string& name) {
        auto* button = ui.field<engine::Button>(name);
        return button && button->isEnabled();
    }
    static std::string title(BaseUi& ui, const std::string& name) {
        auto* button = ui.field<engine::Button>(name);
        return button ? button->titleText() : "(none)";
    }
};

TEST_F(AllianceContestBetTest, ABetOnSideTwoCountsOnceDisablesBothAndMarksTheScreensActed) {
    // The sides carry no bets of their own. Side one, alliance 501 of zone 2, belongs to slot 9
    // with 10 bets, and side two, 502 of zone 3, to slot 10 with 41.
    AllianceContest::instance().update(
        {{"list", {{"9", entry(9, 501, 2, 10)}, {"10", entry(10, 502, 3, 41)}}},
         {"mainfo", side("Harbour Watch", 2, 501)},
         {"tainfo", side("Loopback Fleet", 3, 502)}});
    auto dialog = show<AllianceContestAbetDialog>();
    EXPECT_EQ(text(*dialog, "alliance1abet"), "10");
    EXPECT_EQ(text(*dialog, "alliance2Zid"), "(" + getlocal("rank_server", {"3"}) + ")");
    EXPECT_EQ(title(*dialog, "abet2Button"), getlocal("allianceContest_YaZhu"));
    tap(*dialog, "abet2Button");
    ASSERT_EQ(commands().back(), "topalliancebattle.setbet");
    EXPECT_EQ(lastRequest()["params"]["slot"], 10);
    // The error code makes this bet fail, so the count stays at 41 and the button must remain
    // usable for another try.
    answer(json::object(), 5);
    EXPECT_TRUE(usable(*dialog, "abet2Button"));
    EXPECT_EQ(text(*dialog, "alliance2abet"), "41");
    tap(*dialog, "abet2Button");
    answer(json::object());
    // The reply is empty, so the new count is the dialog's own addition of one to 41. Counting at
    // the tap instead would have raised it for the failed bet too.
    EXPECT_EQ(text(*dialog, "alliance2abet"), "42");
    EXPECT_EQ(title(*dialog, "abet2Button"), getlocal("allianceContest_YaZhus"));
    EXPECT_FALSE(usable(*dialog, "abet1Button"));
    EXPECT_FALSE(usable(*dialog, "abet2Button"));
    EXPECT_EQ(toasts().back(), getlocal("betSuccess"));
    EXPECT_FALSE(AllianceContest::instance().getredVis());
}

TEST_F(AllianceContestBetTest, AByeOrASideWithoutAnEntryCannotBeBetOn) {
    // Side one is a real alliance, but the list holds only alliance 900 of zone 9, so there is no
    // slot to bet on. Side two is an empty object, which means a bye.
    AllianceContest::instance().update({{"list", {{"1", entry(1, 900, 9, 4)}}},
                                        {"mainfo", side("Harbour Watch", 2, 501)},
                                        {"tainfo", json::object()}});
    auto dialog = show<AllianceContestAbetDialog>();
    EXPECT_EQ(text(*dialog, "alliance2Name"), "");
    EXPECT_EQ(text(*dialog, "NoUser2"), getlocal("allianceContest_noOpponent"));
    EXPECT_EQ(text(*dialog, "alliance2abet"), "0");
    EXPECT_EQ(text(*dialog, "alliance2Zid"), "");
    EXPECT_EQ(text(*dialog, "NoUser1"), "");
    EXPECT_FALSE(usable(*dialog, "abet1Button"));
    EXPECT_FALSE(usable(*dialog, "abet2Button"));
    const auto sent = commands().size();
    // Calls the handler directly, past the disabled button, to show that the handler itself
    // refuses to send a bet without an entry.
    dialog->abet1ButtonClick();
    EXPECT_EQ(commands().size(), sent);
}

TEST_F(AllianceContestBetTest, TheRankingListsAlliancesByBetsWithoutEmptySlots) {
    json list = json::object();
    // Slots 1 to 5 are empty and every other slot has as many bets as its number, so 27 remain,
    // from slot 32 down to slot 6. The object sorts its keys as text ("1", "10", "11"), so the
    // order cannot come from the list itself.
    for (int k = 1; k <= 32; ++k)
        list[std::to_string(k)] = k <= 5 ? entry(k, 1, 0, 0) : entry(k, 8000 + k, 2, k);
    const auto slots = AllianceContestBetRankDialog::rankedSlots(list);
    ASSERT_EQ(slots.size(), 27u);
    EXPECT_EQ(slots.front(), 32);
    EXPECT_EQ(slots.back(), 6);

    auto dialog = show<AllianceContestBetRankDialog>(json{{"data", {{"topabattleinfo", {{"list", list}}}}}});
    ASSERT_NE(dialog->listView(), nullptr);
    EXPECT_EQ(dialog->listView()->cells().size(), 27u);
    // Places one to three show their own mark and no number; from place four, the number replaces
    // the mark. The place is passed apart from the entry, whose slot is 6 in all three cases.
    for (const auto& [place, marks, number] : std::vector<std::tuple<int, std::array<bool, 3>, std::string>>{
             {1, {true, false, false}, ""}, {3, {false, false, true}, ""}, {4, {false, false, false}, "4"}}) {
        auto cell = show<AllianceContestBetCellUi>(place, entry(6, 8006, 2, 17));
        for (int m = 1; m <= 3; ++m)
            EXPECT_EQ(cell->findField("rand" + std::to_string(m) + "Panel")->isVisible(), marks[m - 1])
                << place;
        EXPECT_EQ(text(*cell, "ranklable"), number.empty() ? "" : getlocal("rankNumber_font", {number}))
            << place;
        EXPECT_EQ(text(*cell, "bet"), getlocal("allianceContestBetTitle") + ":17");
        // The name may not start to the left of the zone label.
        EXPECT_GE(cell->findField("Name")->position().x, cell->findField("Zid")->position().x);
    }
}

TEST_F(AllianceContestBetTest, ABracketOfEmptySlotsShowsTheEmptyText) {
    json list = json::object();
    for (int k = 1; k <= 32; ++k)
        list[std::to_string(k)] = entry(k, 1, 0, 0);
    // The list has 32 entries but no ranked slot, so the empty text must depend on what is left
    // after filtering.
    auto dialog = show<AllianceContestBetRankDialog>(json{{"data", {{"topabattleinfo", {{"list", list}}}}}});
    runFrames(1);
    EXPECT_TRUE(AllianceContestBetRankDialog::rankedSlots(list).empty());
    ASSERT_NE(dialog->listView()->emptyMessageUi(), nullptr);
    EXPECT_EQ(dialog->listView()->emptyMessageUi()->string(), getlocal("alliancebossnillab"));
}

}  // namespace
