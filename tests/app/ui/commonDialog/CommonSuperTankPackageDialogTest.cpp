// The choose-one package: the first choice taken when its cell is made, one highlight however the choice
// moves, the use request with the chosen reward, the success toasts and the failure that keeps the choice.

#include <gtest/gtest.h>

#include "RewardDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/camp/CampSuperTankRetiredCellUi.h"
#include "app/ui/commonDialog/CommonSuperTankPackageDialog.h"

namespace shared_layouts_test {
namespace {

using nlohmann::json;
using Dialog = CommonSuperTankPackageDialog;

// Drives the package dialog from opening to the server's answer. openPackage shows it and waits
// for its cells, cells and marks read the choice back from the list, and useOf builds the request
// that a confirmation must send. A test taps cells, confirms, compares the last request sent and
// then feeds in an answer, which decides between closing and staying open. The answer must come
// after the confirming tap, because it replies to that request.
class CommonSuperTankPackageDialogTest : public RewardDialogsTest {
  protected:
    // Three frames run before the dialog is handed over, as the tests read its cells at once. The
    // callback may be left empty.
    std::shared_ptr<Dialog> openPackage(const std::string& item, Dialog::Callback callback = {}) {
        auto dialog = open<Dialog>(item, std::move(callback));
        runFrames(3);
        return dialog;
    }
    // Gathers the choice cells in list order across the rows, skipping children of other types.
    // The pointers are borrowed from the list, so the dialog has to stay open while they are used.
    static std::vector<CampSuperTankRetiredCellUi*> cells(const Dialog& dialog) {
        std::vector<CampSuperTankRetiredCellUi*> out;
        for (const auto& holder : dialog.pLevelListView()->cells())
            for (const auto& child : holder->children())
                if (auto* cell = dynamic_cast<CampSuperTankRetiredCellUi*>(child.get())) out.push_back(cell);
        return out;
    }
    // One flag per cell in list order, so comparing the whole vector catches a second highlight as
    // well as a missing one.
    static std::vector<bool> marks(const Dialog& dialog) {
        std::vector<bool> out;
        for (auto* cell : cells(dialog))
            out.push_back(cell->isChosen());
        return out;
    }
    // The request is compared as a whole, so an extra or missing parameter fails the test too.
    static json useOf(const std::string& item, const std::string& reward) {
        return {{"cmd", "storage.useitem"}, {"params", {{"itemId", item}, {"paintings", reward}}}};
    }
};

TEST_F(CommonSuperTankPackageDialogTest, ConfirmingAtOnceUsesTheFirstRewardAndToastsWhatCame) {
    int calls = 0;
    auto dialog = openPackage("1254", [&calls] { ++calls; });
    // No cell has been tapped yet; the mark on the first comes from building the list.
    EXPECT_EQ(marks(*dialog), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(tap(*dialog, "determineButton"));
    EXPECT_EQ(sent().back(), useOf("1254", "6_1_46"));
    answer({{"rewards", "6_1_46"}});
    // The expected toast is a single text joined from four localized parts, with the tank's name
    // third.
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("shop_getCard") +
                                                 getlocal("storage_super_tank_several", {1}) +
                                                 getlocal("tank20600") + getlocal("piece")});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dialog->isRunning());
}

TEST_F(CommonSuperTankPackageDialogTest, TheChoiceMovesWithOneHighlightAndAFailureKeepsIt) {
    auto dialog = openPackage("1254");
    auto all = cells(*dialog);
    ASSERT_EQ(all.size(), 3u);
    ASSERT_TRUE(tap(*all[2], "selectedButton"));
    EXPECT_EQ(marks(*dialog), (std::vector<bool>{false, false, true}));
    ASSERT_TRUE(tap(*all[0], "selectedButton"));
    // The second tap on the same cell must leave it chosen, not switch it off.
    ASSERT_TRUE(tap(*all[0], "selectedButton"));
    EXPECT_EQ(marks(*dialog), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(tap(*dialog, "determineButton"));
    EXPECT_EQ(sent().back(), useOf("1254", "6_1_46"));
    // An empty answer with code 3 plays the failure; the dialog stays open with its choice, so the
    // player can try again.
    answer({}, 3);
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_NE(std::find(toasts().begin(), toasts().end(), getlocal("storage_getreward_fail")),
              toasts().end());
    EXPECT_EQ(dialog->selectedPaper(), "6_1_46");
    EXPECT_EQ(marks(*dialog), (std::vector<bool>{true, false, false}));
}

TEST_F(CommonSuperTankPackageDialogTest, OtherPackagesCloseSilentlyAndMoreThanFourWrap) {
    // Six choices, with 3_3 at places 2 and 5 counted from zero. Four go in the first row and two
    // in the second.
    GameConfigStore::instance().set("itemCfg", "7777",
                                    {{"type", 1}, {"randomId", "3_1|3_2|3_3|3_4|3_5|3_3"}});
    auto dialog = openPackage("7777");
    EXPECT_EQ(dialog->pLevelListView()->itemCount(), 2u);
    EXPECT_EQ(cells(*dialog).size(), 6u);
    // Two choices of one reward: the later takes the mark over.
    auto all = cells(*dialog);
    ASSERT_TRUE(tap(*all[2], "selectedButton"));
    ASSERT_TRUE(tap(*all[5], "selectedButton"));
    // Both cells carry the reward 3_3, so a mark set by comparing reward texts would light two of
    // them. The expected vector lights just the cell tapped last.
    EXPECT_EQ(marks(*dialog), (std::vector<bool>{false, false, false, false, false, true}));
    ASSERT_TRUE(tap(*dialog, "determineButton"));
    answer({{"rewards", "3_3"}});
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(dialog->isRunning());
}

}  // namespace
}  // namespace shared_layouts_test
