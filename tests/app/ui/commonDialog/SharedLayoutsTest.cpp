// Every layout of the shared dialogs and item cells builds headless: without an owner into a bare node of
// its canvas's size, and with a stand-in owner whose handlers its buttons reach, a close bar closing it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SharedLayoutsTestSupport.h"
#include "app/core/ui/layout/LayoutCache.h"
#include "app/core/ui/layout/LayoutFields.h"
#include "app/core/ui/layout/LayoutModule.h"

namespace shared_layouts_test {
namespace {

enum class Owner { Dialog, Panel, Cell };

struct Case {
    const char* name;
    engine::Size canvas;
    Owner owner;
    // The buttons bound to handlers of the owner, by field path; each reaches the handler named after its
    // last field with "Click".
    std::vector<std::string> buttons;
    // The close bar's field, when the layout has one.
    const char* closeBar;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"CommonDialog",
         kPortrait,
         Owner::Dialog,
         {"bottomButton1", "bottomButton2", "bottomButton3"},
         nullptr},
        {"CommonEscDialog", {484, 400}, Owner::Panel, {}, nullptr},
        {"CommonDescDialog", kPortrait, Owner::Dialog, {}, nullptr},
        {"CommonDialogTipsUi", {480, 76}, Owner::Panel, {}, nullptr},
        {"CommonLoadingUi", kPortrait, Owner::Panel, {}, nullptr},
        {"CommonBuyTimesDialog",
         kLandscape,
         Owner::Dialog,
         {"jianShiButton", "jianYiButton", "jiaYiButton", "jiaShiButton", "cancelButton", "okButton"},
         "commonDialogFrame5CloseUi"},
        {"CommonCommentDialog",
         kLandscape,
         Owner::Dialog,
         {"refuseButton", "commentButton"},
         "commonDialogFrame3CloseUi"},
        {"CommonCongratulations",
         kLandscape,
         Owner::Dialog,
         {"bottomButton1", "bottomButton2"},
         "commonDialogFrame5CloseUi"},
        {"CommonItemTipDialog", kLandscape, Owner::Dialog, {}, nullptr},
        {"CommonGetRewardDialog",
         kPortrait,
         Owner::Dialog,
         {"okButton", "leftButton", "rightButton"},
         nullptr},
        {"CommonGetRewardBigDialog",
         kPortrait,
         Owner::Dialog,
         {"okButton", "leftButton", "rightButton"},
         nullptr},
        // The links lie under the large buttons of their rows (see the get-more test); the close button is
        // the dialog's own.
        {"CommonGetMoreDialog",
         kPortrait,
         Owner::Dialog,
         {"closeButton", "jump3LargeButton", "jump4LargeButton"},
         nullptr},
        {"CommonItemCellUi", {150, 130}, Owner::Cell, {"mainButton"}, nullptr},
        {"CommonItemCellIconUi", {100, 100}, Owner::Cell, {"ItemButton"}, nullptr},
        {"CommonItemCell", {100, 100}, Owner::Cell, {}, nullptr},
    };
    return all;
}

std::string pathOf(const Case& c) {
    return BaseUi::uiPath("commonDialog", c.name);
}

std::vector<std::string> handlersOf(const Case& c) {
    std::vector<std::string> handlers;
    for (const auto& button : c.buttons)
        handlers.push_back(button.substr(button.rfind('.') + 1) + "Click");
    return handlers;
}

TEST_F(SharedLayoutsTest, EachLayoutBuildsWithoutAnOwnerIntoABareNodeOfItsCanvasSize) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        useDisplay(c.canvas);
        logged.clear();
        auto module = LayoutCache::instance().module(pathOf(c));
        ASSERT_NE(module, nullptr);
        LayoutFields fields;
        std::shared_ptr<engine::Node> bare = module->create(fields);
        ASSERT_NE(bare, nullptr);
        EXPECT_EQ(bare->childCount(), 1u);
        EXPECT_EQ(fields.uiRootNode()->parent(), bare.get());
        engine::Node* root = fields.get("rootPanel");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent(), fields.uiRootNode());
        EXPECT_EQ(root->contentSize(), c.canvas);
        // Every key is one the builder reads, and every track names a node.
        EXPECT_FALSE(loggedLineWith("layout ")) << (logged.empty() ? "" : logged.front());
    }
}

TEST_F(SharedLayoutsTest, EachBoundButtonReachesItsOwnersHandlerAndACloseBarClosesTheDialog) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        useDisplay(c.canvas);
        std::shared_ptr<BaseUi> owner;
        std::vector<std::string>* taps = nullptr;
        if (c.owner == Owner::Dialog) {
            auto dialog = openDialog(c.name, handlersOf(c));
            taps = &dialog->taps;
            owner = dialog;
        } else if (c.owner == Owner::Panel) {
            auto panel = show<PanelOwner>(c.name, handlersOf(c));
            taps = &panel->taps;
            owner = panel;
        } else {
            auto cell = show<CellOwner>(c.name, handlersOf(c));
            taps = &cell->taps;
            owner = cell;
        }
        EXPECT_EQ(owner->contentSize(), c.canvas);
        for (const auto& button : c.buttons)
            EXPECT_TRUE(tap(*owner, button)) << button;
        EXPECT_EQ(*taps, handlersOf(c));
        if (c.closeBar) {
            ASSERT_TRUE(tap(*owner, std::string(c.closeBar) + ".closeButton"));
            EXPECT_FALSE(owner->isRunning());
        }
        if (auto dialog = std::dynamic_pointer_cast<BaseDialog>(owner); dialog && dialog->isRunning())
            dialog->closeNoLead();
        else if (owner->isRunning())
            owner->removeFromParent();
    }
}

}  // namespace
}  // namespace shared_layouts_test
