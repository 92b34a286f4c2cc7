// The lucky-rank board: its two lists in the record's order, holders named by the computer-rival rule or
// their nickname in the player-text font, and the lists' empty states.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/ui/arena/ArenaLuckyRankDialog.h"
#include "app/ui/arena/ArenaLuckyRankUi.h"
#include "engine/ui/Label.h"

namespace arena_test {
namespace {

using nlohmann::json;

// Opens the lucky-rank dialog on a hand-written record and compares its two lists row by row.
// open() shows the dialog and lets half a second pass, board() reaches the panel inside it, and
// rows() flattens chosen labels of a list into strings. Comparing whole vectors checks content and
// order together.
class ArenaLuckyRankTest : public ArenaTest {
  protected:
    std::shared_ptr<ArenaLuckyRankDialog> open(const json& record) {
        auto dialog = BaseUi::make<ArenaLuckyRankDialog>(record);
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    // The reference points into the dialog, so the dialog must be kept alive while it is used.
    static ArenaLuckyRankUi& board(ArenaLuckyRankDialog& dialog) {
        return *dialog.field<ArenaLuckyRankUi>("ArenaLuckyRankUi");
    }
    // Each row's labels, joined by "|", in list order.
    static std::vector<std::string> rows(ListView& list, const std::vector<const char*>& labels) {
        std::vector<std::string> found;
        for (const auto& holder : list.cells()) {
            auto* cell = dynamic_cast<ListViewCell*>(holder.get());
            // The cell loads its screen here, before ui() is read for the labels.
            cell->uiLoad();
            auto* screen = dynamic_cast<BaseUi*>(cell->ui());
            std::string line;
            // The separator depends on the line being non-empty, so an empty first label leaves no
            // leading "|".
            for (const char* name : labels)
                line += (line.empty() ? "" : "|") + screen->field<engine::Label>(name)->string();
            found.push_back(line);
        }
        return found;
    }
};

TEST_F(ArenaLuckyRankTest, BothListsKeepTheRecordsOrderAndNameHoldersAsTheArenaDoes) {
    // A holder's entry gives the diamonds in element 2 and the rank in element 3, so Kestrel's row
    // reads "300|Kestrel|500". A bare number such as 12 in place of the user object is a computer
    // rival. The ranks 300, 50, 120 are neither rising nor falling, so sorting either way would
    // show.
    const json record = json::parse(R"({
        "today_lucky_user": [[{"user": {"nickname": "Kestrel", "level": 56}}, 1, 500, 300],
                             [12, 2, 300, 50],
                             [{"user": {"nickname": "Osprey"}}, 1, 200, 120]],
        "today_lucky": [[300, 500], [8, 50], [120, 200]]})");
    auto dialog = open(record);
    EXPECT_EQ(dialog->field<engine::Label>("yestodayLuckyRankLabel")->string(), getlocal("arenaLucky_last"));
    EXPECT_EQ(dialog->field<engine::Label>("underDescLabel_D")->string(), getlocal("arena_font_lable_B"));
    EXPECT_EQ(board(*dialog).field<engine::Label>("LrankNumLabel")->string(), getlocal("arenaTime"));
    EXPECT_EQ(rows(*board(*dialog).leftList(), {"rankNumLabel", "rankNameLabel", "diamondlLabel"}),
              (std::vector<std::string>{"300|Kestrel|500", "50|" + getlocal("arena_npc_12") + "|300",
                                        "120|Osprey|200"}));
    EXPECT_EQ(rows(*board(*dialog).rightList(), {"rankNumLabel", "diamondlLabel"}),
              (std::vector<std::string>{"300|500", "8|50", "120|200"}))
        << "the board sorts nothing";
    // Read after rows() has loaded this cell's screen.
    auto* cell = dynamic_cast<ListViewCell*>(board(*dialog).leftList()->cells()[0].get());
    EXPECT_EQ(dynamic_cast<BaseUi*>(cell->ui())->field<engine::Label>("rankNameLabel")->fontName(),
              getFont(1))
        << "a name the player typed is set in the player-text font";
}

TEST_F(ArenaLuckyRankTest, AnEmptyOrMissingListStaysBlankWithoutAMessage) {
    // "today_lucky" is empty in the first record and absent in the second; both must give the same
    // blank list.
    const json records[] = {
        json::parse(R"({"today_lucky_user": [[5, 2, 300, 50]], "today_lucky": []})"),
        json::parse(R"({"today_lucky_user": [[5, 2, 300, 50]]})"),
    };
    for (const json& record : records) {
        auto dialog = open(record);
        ListView& right = *board(*dialog).rightList();
        EXPECT_TRUE(right.cells().empty()) << record;
        // No message object may exist at all, unlike the fight log, which shows a text for an
        // empty list.
        EXPECT_EQ(right.emptyMessageUi(), nullptr) << record;
        EXPECT_EQ(board(*dialog).leftList()->cells().size(), 1u) << "the left list is unaffected";
        // Closes the board and lets time pass before the next record opens another.
        dialog->close();
        runFor(0.5);
    }
}

}  // namespace
}  // namespace arena_test
