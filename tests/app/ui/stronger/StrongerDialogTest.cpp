/*
 * Runs the guide dialog in a scene and checks how its strip of category tabs drives the list of
 * rows below. A test opens the dialog first, which also runs the frames its lists need, and then
 * collects the built cells from either list. Expected rows come from strongerCfg, whose categories
 * count from 1 while the collected tabs count from 0. The last test registers a screen under the
 * name found in the first row, which must happen before that row is tapped.
 */
#include "app/ui/stronger/StrongerDialog.h"

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/strongerCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/option/OptionFixture.h"
#include "app/ui/stronger/StrongerButtonUi.h"
#include "app/ui/stronger/StrongerCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "support/GameServerSide.h"

namespace option_test {
namespace {

class StrongerDialogTest : public OptionTest {
  protected:
    std::shared_ptr<StrongerDialog> open() {
        auto dialog = show<StrongerDialog>();
        runFrames(3);
        return dialog;
    }
    template <class T>
    static std::vector<T*> built(ListView& list) {
        // Holders without a child of the wanted class are passed over, so the result can be
        // shorter than the list's cells.
        std::vector<T*> found;
        for (const auto& holder : list.cells())
            for (const auto& child : holder->children())
                if (auto* cell = dynamic_cast<T*>(child.get())) found.push_back(cell);
        return found;
    }
    // The selected tab is the one whose button is disabled.
    static bool tabSelected(StrongerButtonUi& tab) { return !button(tab, "mainbutton")->isEnabled(); }
};

TEST_F(StrongerDialogTest, OpensOnTheFirstCategoryAndATabTapSwitchesTheRows) {
    auto dialog = open();
    ASSERT_GE(strongerCfg::categoryCount(), 5);
    auto tabs = built<StrongerButtonUi>(*dialog->tabs());
    ASSERT_GE(tabs.size(), 4u);
    EXPECT_TRUE(tabSelected(*tabs[0]));
    EXPECT_FALSE(tabSelected(*tabs[1]));
    // This counts the list's holders, not the built rows, so rows that have not been built still
    // count.
    EXPECT_EQ(dialog->rows()->cells().size(), engine::member(strongerCfg::category(1), "rows").size());

    ASSERT_TRUE(tap(*tabs[1], "mainbutton"));
    runFrames(2);
    EXPECT_EQ(dialog->selected(), 2);
    EXPECT_FALSE(tabSelected(*tabs[0]));
    EXPECT_TRUE(tabSelected(*tabs[1]));
    EXPECT_EQ(dialog->rows()->cells().size(), engine::member(strongerCfg::category(2), "rows").size());
}

TEST_F(StrongerDialogTest, TheSelectedTabIgnoresTaps) {
    auto dialog = open();
    auto tabs = built<StrongerButtonUi>(*dialog->tabs());
    ASSERT_FALSE(tabs.empty());
    // The address of the first cell is kept, because a list that was rebuilt with the same rows
    // would look equal in everything else.
    const auto* firstRow = dialog->rows()->cells().front().get();
    // The result of the tap is ignored: the button is disabled, so the tap need not land.
    touch.tap(button(*tabs[0], "mainbutton"));
    runFrames(1);
    EXPECT_EQ(dialog->selected(), 1);
    EXPECT_EQ(dialog->rows()->cells().front().get(), firstRow);
}

TEST_F(StrongerDialogTest, ArrowsScrollOneTabATapWithinTheStrip) {
    auto dialog = open();
    auto& strip = *dialog->tabs();
    // The inner position runs from 0 down to minus this width. A tap moves it by one tab, or by
    // the remainder if that is smaller.
    const double hidden = strip.innerContainerSize().width - strip.contentSize().width;
    ASSERT_GT(hidden, 0) << "five tabs do not fit the band of four";
    ASSERT_TRUE(tap(*dialog, "RButton"));
    EXPECT_DOUBLE_EQ(strip.innerContainerPosition().x, -std::min(hidden, StrongerDialog::kTabWidth));
    // More taps than needed in either direction, to show that the strip stops at its ends instead
    // of running past them.
    for (int i = 0; i < 4; ++i)
        tap(*dialog, "RButton");
    EXPECT_DOUBLE_EQ(strip.innerContainerPosition().x, -hidden);
    for (int i = 0; i < 6; ++i)
        tap(*dialog, "LButton");
    EXPECT_DOUBLE_EQ(strip.innerContainerPosition().x, 0);
}

TEST_F(StrongerDialogTest, ARowOpensItsScreenAndClosesTheGuide) {
    const std::string target = engine::textOr(
        engine::member(listAt(engine::member(strongerCfg::category(1), "rows"), 1), "open"), "");
    // A simple named dialog answers for the target, so the row can open it without that screen's
    // own needs. The name is captured by value because the registered function outlives this
    // scope.
    engine::ClassRegistry::instance().add<BaseUi>(target, [target](const nlohmann::json&) {
        return std::make_shared<testing_support::NamedDialog>(target);
    });
    auto dialog = open();
    auto rows = built<StrongerCellUi>(*dialog->rows());
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(tap(*rows[0], "goButton"));
    runFrames(30);
    // A dialog without a parent has left the scene; the opened screen is then looked for among the
    // scene's children by class name.
    EXPECT_EQ(dialog->parent(), nullptr);
    bool opened = false;
    for (const auto& child : scene->children())
        if (auto* named = dynamic_cast<BaseUi*>(child.get())) opened |= named->className() == target;
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace option_test
