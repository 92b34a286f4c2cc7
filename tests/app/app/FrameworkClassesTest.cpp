/*
 * Checks that the interface classes can be made by name through the engine's ClassRegistry. Two
 * ways are used: create takes an optional JSON array of arguments, while createWith passes typed
 * C++ arguments such as a parent node or a callback. Each result is tested for null before it is
 * used, then for the effect its arguments should have had, such as its parent, path or key.
 * Classes that build into a panel need the typed form, because JSON cannot carry a node.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/core/ui/lists/BasePageViewCellUi.h"
#include "app/core/ui/lists/CustomListView.h"
#include "app/core/ui/lists/GoodScrollView.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/core/ui/lists/PageView.h"
#include "app/core/ui/lists/PageViewCell.h"
#include "app/core/ui/lists/UIListView.h"
#include "app/core/ui/redpoint/RedPoint.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "support/ScreenTest.h"

namespace {

using FrameworkClassesTest = testing_support::ScreenTest;

TEST_F(FrameworkClassesTest, TheScreenBasesMakeAPlainScreenOfTheLayoutTheyAreGiven) {
    const std::string path = "ccs/ui/commonDialogFrame/CommonDialogFrame1Ui.json";
    // Each entry pairs a registered name with a test of the object's real type. create<BaseUi>
    // returns a base pointer, so only the dynamic_cast tells a BaseDialog from a plain BaseUi.
    const struct {
        const char* name;
        std::function<bool(BaseUi*)> is;
    } cases[] = {
        {"BaseUi", [](BaseUi* ui) { return ui != nullptr; }},
        {"BaseDialog", [](BaseUi* ui) { return dynamic_cast<BaseDialog*>(ui) != nullptr; }},
        {"BaseListViewCellUi", [](BaseUi* ui) { return dynamic_cast<BaseListViewCellUi*>(ui) != nullptr; }},
        {"BasePageViewCellUi", [](BaseUi* ui) { return dynamic_cast<BasePageViewCellUi*>(ui) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ui = engine::ClassRegistry::instance().create<BaseUi>(c.name, nlohmann::json::array({path}));
        // A null pointer fails every one of these tests, so the lines below may use ui.
        ASSERT_TRUE(c.is(ui.get()));
        EXPECT_EQ(ui->filePath(), path);
        EXPECT_NE(ui->findField("rootPanel"), nullptr) << "the layout is built";
        // Without arguments the screen is still made, with an empty path.
        EXPECT_EQ(engine::ClassRegistry::instance().create<BaseUi>(c.name)->filePath(), "");
    }
}

// Makes the classes one after another on a shared panel; an ASSERT guards each pointer that is
// used afterwards.
TEST_F(FrameworkClassesTest, TheListPageTabAndBadgeClassesAreMadeByNameWithTheirArguments) {
    auto& registry = engine::ClassRegistry::instance();
    auto panel = engine::Panel::create({300, 200});
    scene->addChild(panel);

    // The argument types are written out instead of deduced, so 100 and 50 travel as doubles and
    // the panel as an engine::Node&.
    auto list = registry.createWith<ListView, engine::Node&, double, double, int, int>("ListView", *panel,
                                                                                       100, 50, 1, 2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parent(), panel.get());
    // The list takes the panel's size, 300 by 200, and not the 100 by 50 passed to it.
    EXPECT_EQ(list->contentSize(), panel->contentSize());
    auto resizable = registry.createWith<UIListView, engine::Node&, double, double, int, int>(
        "UIListView", *panel, 100, 50, 2, 1);
    ASSERT_NE(resizable, nullptr);
    EXPECT_EQ(resizable->parent(), panel.get());
    auto custom = registry.createWith<CustomListView, engine::Node&, int>("CustomListView", *panel, 1);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->parent(), panel.get());
    auto pages = registry.createWith<PageView, engine::Node&>("PageView", *panel);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->parent(), panel.get());

    auto holder = registry.createWith<ListViewCell, ListViewCell::Builder>("ListViewCell", [] {
        return engine::Panel::create({10, 10});
    });
    ASSERT_NE(holder, nullptr);
    // The builder's panel is looked for only after uiLoad, the call that fills the holder.
    holder->uiLoad();
    EXPECT_NE(holder->ui(), nullptr);
    EXPECT_NE(registry.create<PageViewCell>("PageViewCell"), nullptr);

    auto map = engine::ScrollView::create({300, 200});
    auto content = engine::Panel::create({600, 400});
    // The content is put into the scroll view before the zoom object receives both.
    map->addChild(content);
    auto zoom =
        registry.createWith<GoodScrollView, std::shared_ptr<engine::ScrollView>,
                            std::vector<std::shared_ptr<engine::Node>>>("GoodScrollView", map, {content});
    ASSERT_NE(zoom, nullptr);
    zoom->scaleTo(1.5);
    // scaleTo acts on the nodes handed over in the vector, so the content itself carries the 1.5.
    EXPECT_DOUBLE_EQ(content->scaleX(), 1.5);

    auto tabs =
        registry.createWith<TabViewComponent, engine::Node&, engine::Node&, TabViewComponent::ChangeCallback>(
            "TabViewComponent", *panel, *panel, {});
    ASSERT_NE(tabs, nullptr);
    // The callback is empty and no tab has been chosen, so there is no current name yet.
    EXPECT_FALSE(tabs->getCurrentTabName());

    auto badge = registry.create<RedPoint>("RedPoint", nlohmann::json::array({"REDPOINT_VIP"}));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->key(), "REDPOINT_VIP");
    // The registry must hand out the existing center: a second one would keep red points that the
    // rest of the game never sees.
    EXPECT_EQ(registry.create<RedPointCenter>("RedPointCenter").get(), &RedPointCenter::instance())
        << "the center is the run's one instance";

    // The list classes need a panel to build into: the JSON form makes none.
    EXPECT_EQ(registry.create<ListView>("ListView", nlohmann::json::array({100, 50})), nullptr);
}

}  // namespace
