// Field paths as the tutorial, the development driver and the scene tests give them: each kind of step,
// cells counted from 1, the first step on a scene, and the reasons a path finds nothing.

#include "app/core/ui/lists/FieldPath.h"

#include <gtest/gtest.h>

#include "app/core/ui/lists/ListView.h"
#include "engine/ui/ListView.h"
#include "support/ScreenTest.h"

namespace {

using engine::Node;

// Shows one screen whose fields cover the kinds of list a path can step into: the app's list, a
// map of built cells, and the engine's list. The tests read these without running a frame, which
// keeps the third cell of "list" unbuilt.
class FieldPathTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/core/ui/fixtures");
        screen = showLayout("test", "PathUi");

        engine::Node& listPanel = *screen->findField("listPanel");
        auto list = ListView::create(listPanel, 640, 100, 1);
        for (int i = 0; i < 2; ++i) {
            cells.push_back(cell());
            list->addCell(cells.back());
        }
        list->addCell([this] { return cell(); });  // lazy, not built before a frame runs
        // The field holds the list weakly, so a path through it works only while something else
        // keeps the list alive.
        screen->setUserField("list", std::weak_ptr<Node>(list));

        // The places are crossed on purpose: place 1 holds the second cell, place 3 the first, and
        // place 2 is left out. A lookup that went by order instead of by key would return the
        // wrong cell.
        FieldPath::Cells built = {{1, cells[1]}, {3, cells[0]}};
        screen->setUserField("allCells", built);

        auto toolkit = engine::ListView::create({100, 100});
        for (int i = 0; i < 2; ++i) {
            auto item = std::make_shared<Node>();
            item->setName("item" + std::to_string(i + 1));
            toolkit->pushBackCustomItem(item);
        }
        screen->addChild(toolkit);
        screen->setUserField("toolkit", std::shared_ptr<Node>(toolkit));

        // This node is no field of the screen; it can be reached only by searching the tree by
        // name, down through the first cell.
        auto deep = std::make_shared<Node>();
        deep->setName("deepNode");
        cells[0]->addChild(deep);
    }

    std::shared_ptr<BaseUi> cell() { return BaseUi::make<BaseUi>(BaseUi::uiPath("test", "PathCellUi")); }

    std::shared_ptr<BaseUi> screen;
    std::vector<std::shared_ptr<BaseUi>> cells;
};

TEST_F(FieldPathTest, EachKindOfStepLeadsToItsNode) {
    struct Case {
        const char* path;
        // A function and not a node, because the case table is shared in form only; each expected
        // node is looked up when its case runs.
        std::function<Node*()> expected;
    };
    // A field is found with or without its "BXN_" prefix, and a name that is no field falls back
    // to a node of that name below the screen.
    const std::vector<Case> cases = {
        {"okButton", [&] { return screen->findField("okButton"); }},
        {"BXN_okButton", [&] { return screen->findField("okButton"); }},
        {"list.2.buyButton", [&] { return cells[1]->findField("buyButton"); }},
        {"allCells.1.buyButton", [&] { return cells[1]->findField("buyButton"); }},
        {"allCells.3", [&] { return cells[0].get(); }},
        {"toolkit.2", [&] { return FieldPath::namedDescendant(*screen, "item2"); }},
        {"deepNode", [&] { return FieldPath::namedDescendant(*cells[0], "deepNode"); }},
    };
    for (const Case& c : cases) {
        FieldPath::Found found = FieldPath::find(*screen, c.path);
        EXPECT_EQ(found.node, c.expected()) << c.path << ": " << found.error;
        // Guards the check before it: if the expected lookup also gave null, the two would be
        // equal and a broken path would pass.
        EXPECT_NE(found.node, nullptr) << c.path;
    }
}

TEST_F(FieldPathTest, APathThatFindsNothingSaysWhy) {
    struct Case {
        const char* path;
        const char* reason;
    };
    // Each reason is only a part of the message. The app's list counts its unbuilt cell, so
    // "list.5" reports 3 cells, and "list.3.buyButton" fails because the cell exists but has no
    // node yet. A path must also end on a node, so "allCells" alone is refused.
    for (const Case& c : {
             Case{"noButton", "no field \"noButton\""},
             Case{"list.0", "counted from 1"},
             Case{"list.5", "there is no cell 5 of list (it has 3)"},
             Case{"list.3.buyButton", "cell 3 of list is not built yet"},
             Case{"allCells.2", "cell 2 of allCells is not built"},
             Case{"allCells", "names no cell"},
             Case{"allCells.buyButton", "the next step is a cell's place"},
             Case{"okButton.1", "okButton is no list"},
             Case{"toolkit.3", "there is no cell 3 of toolkit (it has 2)"},
             Case{"list..1", "empty step"},
         }) {
        FieldPath::Found found = FieldPath::find(*screen, c.path);
        EXPECT_EQ(found.node, nullptr) << c.path;
        EXPECT_NE(found.error.find(c.reason), std::string::npos) << c.path << ": " << found.error;
    }
}

TEST_F(FieldPathTest, OnASceneThePathStartsAtTheSceneOrAtTheTopmostScreenOfTheClass) {
    scene->setClassName("MainScene");
    // A second screen of the same class, shown over the first. It has none of the lists or cells
    // that SetUp added to the first.
    auto above = showLayout("test", "PathUi");

    EXPECT_EQ(FieldPath::findOnScene(*scene, "MainScene").node, scene.get());
    // Both screens have an okButton, so this tells whether the upper one is chosen.
    EXPECT_EQ(FieldPath::findOnScene(*scene, "PathUi.okButton").node, above->findField("okButton"));
    EXPECT_NE(FieldPath::findOnScene(*scene, "PathCellUi.buyButton").node, nullptr)
        << "a screen nested deeper is found by its class too";
    // After the scene's own class the search covers the whole scene: the node sits in a cell of
    // the lower screen.
    EXPECT_EQ(FieldPath::findOnScene(*scene, "MainScene.deepNode").node,
              FieldPath::namedDescendant(*cells[0], "deepNode"));

    FieldPath::Found unknown = FieldPath::findOnScene(*scene, "RankDialog.okButton");
    EXPECT_EQ(unknown.node, nullptr);
    EXPECT_NE(unknown.error.find("of class \"RankDialog\""), std::string::npos) << unknown.error;
}

}  // namespace
