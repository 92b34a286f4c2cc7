/*
 * Loads small exported screens from fixture files and checks what binding does to their node
 * trees: which nodes become fields, how a canvas is fitted to the display, which class a nested
 * screen gets, and how buttons, labels and badges are wired. Each small BaseUi subclass names its
 * file and sets its button handlers in its constructor; the tree is then loaded and bound when the
 * screen is made. The fixture switches layout modules off before any screen exists, so display
 * size, edition, registered classes and badge source also have to be set before the screen that
 * should see them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SceneTestSupport.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/layout/BigFor.h"
#include "app/core/ui/layout/ExportedLayout.h"
#include "app/core/ui/layout/LayoutCache.h"
#include "app/core/ui/layout/LayoutFields.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/layout/RedPointSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using scene_test::SceneTest;

namespace {

// uiPath is called while the base class is still to be constructed, which works because it is a
// static function. The handler is set in the constructor because a button whose handler is unknown
// at binding time is not bound at all.
class WideUi : public BaseUi {
  public:
    WideUi() : BaseUi(uiPath("exported", "WideUi")) {
        setHandler("okButtonClick", [this] { ++okTaps; });
    }
    int okTaps = 0;
};

// Its canvas is 640 by 1136, not the 960 height of the wide screen, which is what keeps it from
// being fitted.
class TallUi : public BaseUi {
  public:
    TallUi() : BaseUi(uiPath("exported", "TallUi")) {}
};

// Registered only in the nesting test; the other tests load the wide screen without this class.
class CommonDialogFrame5Ui : public BaseUi {
  public:
    CommonDialogFrame5Ui() : BaseUi(uiPath("exported", "CommonDialogFrame5Ui")) {
        setHandler("closeButtonClick", [this] { ++closeTaps; });
    }
    int closeTaps = 0;
};

class CampTankSkillCellUi : public BaseUi {
  public:
    CampTankSkillCellUi() : BaseUi(uiPath("exported", "CampTankSkillCellUi")) {}
};

class BigForTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Must come before any screen is made, since it decides which form of a layout is loaded.
        GameConfigStore::instance().set("gameCfg", "useLayoutModules", false);
        // The wide screen nests a skill tile of the fixtures' own, not the fleet camp's.
        registerScreen<CampTankSkillCellUi>("CampTankSkillCellUi");
    }
};

TEST_F(BigForTest, ScreensLoadTheExportedFormWhenLayoutModulesAreOff) {
    EXPECT_EQ(BaseUi::uiPath("exported", "WideUi"), "ccs/ui/exported/WideUi.csb");
    auto ui = show<WideUi>();
    ASSERT_NE(ui->uiRootNode(), nullptr);
    EXPECT_EQ(ui->uiRootNode()->name(), "Node");
    EXPECT_EQ(ui->contentSize(), (engine::Size{640, 960}));
    // Fields go under the whole design name.
    EXPECT_NE(ui->findField("barPrePanel"), nullptr);
    EXPECT_NE(ui->findField("REDPOINT_VIP"), nullptr);
}

// The design is 640 wide and the display 540, so the factor is 540 / 640 = 0.84375. The root panel
// takes the display's width and keeps the factor as a user field.
TEST_F(BigForTest, AFullScreenCanvasIsFittedToTheDisplayWidth) {
    director().setWinSize({540, 960});
    auto ui = show<WideUi>();
    const engine::Node* root = ui->field("rootPanel");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->contentSize(), (engine::Size{540, 960}));
    ASSERT_NE(root->userFieldAs<double>(BigFor::kPreSizeWidth), nullptr);
    EXPECT_DOUBLE_EQ(*root->userFieldAs<double>(BigFor::kPreSizeWidth), 0.84375);
    EXPECT_EQ(ui->contentSize(), (engine::Size{540, 960}));

    struct Case {
        const char* field;
        // A width of -1 means that the width is not checked. Dividing by 0.84375 gives the design
        // values: the title's 270 was 320, the bar's width of 506.25 was 600. A Pre panel gets a
        // new width and keeps scale 1; a PreScale panel keeps its width of 80 and is scaled
        // instead. The box only moves, from 40 to 33.75, and its label stays at 100.
        double x, y, width, scale;
    } cases[] = {
        {"titleLabel", 270, 900, -1, 1},
        {"barPrePanel", 16.875, 100, 506.25, 1},
        // The fitting passes on through a fitted panel...
        {"barLabel", 253.125, 25, -1, 1},
        {"iconPreScalePanel", 84.375, 200, 80, 0.84375},
        // ...but not through any other panel.
        {"boxPanel", 33.75, 300, 200, 1},
        {"boxLabel", 100, 50, -1, 1},
        {"okButton", 270, 60, -1, 1},
    };
    for (const auto& c : cases) {
        const engine::Node* node = ui->field(c.field);
        ASSERT_NE(node, nullptr) << c.field;
        EXPECT_DOUBLE_EQ(node->position().x, c.x) << c.field;
        EXPECT_DOUBLE_EQ(node->position().y, c.y) << c.field;
        if (c.width >= 0) {
            EXPECT_DOUBLE_EQ(node->contentSize().width, c.width) << c.field;
        }
        EXPECT_DOUBLE_EQ(node->scaleX(), c.scale) << c.field;
        EXPECT_DOUBLE_EQ(node->scaleY(), c.scale) << c.field;
    }
    // Only the presence of the mark is tested: the fitted panel carries it, the ordinary one has
    // no such field.
    EXPECT_NE(ui->field("barPrePanel")->userFieldAs<bool>(BigFor::kPreSize), nullptr);
    EXPECT_EQ(ui->field("boxPanel")->userFieldAs<bool>(BigFor::kPreSize), nullptr);
}

// The display is as narrow as in the test before, yet the title stays at 320 and the bar at 600:
// the height of the canvas decides whether anything is fitted.
TEST_F(BigForTest, ACanvasOfAnotherHeightKeepsItsSize) {
    director().setWinSize({540, 960});
    auto ui = show<TallUi>();
    EXPECT_EQ(ui->field("rootPanel")->contentSize(), (engine::Size{640, 1136}));
    EXPECT_EQ(ui->field("rootPanel")->userFieldAs<bool>(BigFor::kPreSize), nullptr);
    EXPECT_DOUBLE_EQ(ui->field("titleLabel")->position().x, 320);
    EXPECT_DOUBLE_EQ(ui->field("barPrePanel")->contentSize().width, 600);
}

TEST_F(BigForTest, NestedScreensBecomeTheirClassesAndKeepTheirPlaceInTheDrawingOrder) {
    // The class must be known before the screen is shown, as nested screens are created while the
    // outer one is being built.
    registerScreen<CommonDialogFrame5Ui>("CommonDialogFrame5Ui");
    auto ui = show<WideUi>();

    auto* frame = dynamic_cast<CommonDialogFrame5Ui*>(ui->findField("commonDialogFrame5Ui"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->name(), "commonDialogFrame5Ui");
    EXPECT_EQ(frame->contentSize(), (engine::Size{400, 300}));
    // The nested screen binds its own nodes; the outer one does not get them.
    EXPECT_NE(frame->findField("closeButton"), nullptr);
    EXPECT_EQ(ui->findField("closeButton"), nullptr);
    // The dot leads into the nested screen: first the outer field, then the button among the
    // frame's own fields.
    ASSERT_TRUE(tap(*ui, "commonDialogFrame5Ui.closeButton"));
    EXPECT_EQ(frame->closeTaps, 1);

    // The class is the second piece of a name with "_".
    auto* cell = dynamic_cast<CampTankSkillCellUi*>(ui->findField("skill1_CampTankSkillCellUi"));
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->findField("skillLabel"), nullptr);

    // An unregistered class: a plain screen adopts the nodes, whose buttons find no handlers.
    auto* plain = dynamic_cast<BaseUi*>(ui->findField("plainPanelUi"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->className(), "BaseUi");
    EXPECT_NE(plain->findField("plainButton"), nullptr);
    EXPECT_TRUE(loggedLineWith("no class PlainPanelUi"));

    // A nested screen replaces the node it was made from. Were it simply added at the end, it
    // would come after REDPOINT_VIP in this list and be drawn above it.
    std::vector<std::string> order;
    for (const auto& child : ui->field("rootPanel")->children())
        order.push_back(child->name());
    EXPECT_EQ(order,
              (std::vector<std::string>{"titleLabel", "barPrePanel", "iconPreScalePanel", "boxPanel",
                                        "okButton", "idleButton", "commonDialogFrame5Ui",
                                        "skill1_CampTankSkillCellUi", "plainPanelUi", "REDPOINT_VIP"}));
}

// Without "_" the first letter is raised: "commonDialogFrame5Ui" gives "CommonDialogFrame5Ui".
// With "_" the second piece is taken as it stands, so "XYN_commonCloseBarUi" keeps its small c.
TEST_F(BigForTest, NestedClassNames) {
    struct Case {
        const char* name;
        const char* className;
    } cases[] = {
        {"commonDialogFrame5Ui", "CommonDialogFrame5Ui"},
        {"skill1_CampTankSkillCellUi", "CampTankSkillCellUi"},
        {"XYN_commonCloseBarUi", "commonCloseBarUi"},
        {"CommonUi", "CommonUi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BigFor::nestedClassName(c.name), c.className) << c.name;
}

TEST_F(BigForTest, ButtonsWithAHandlerAreBoundAndPlayTheClick) {
    auto ui = show<WideUi>();
    ASSERT_TRUE(tap(*ui, "okButton"));
    EXPECT_EQ(ui->okTaps, 1);
    EXPECT_EQ(clickSounds(), 1);
    // No handler when bound: no binding, no sound.
    ASSERT_TRUE(tap(*ui, "idleButton"));
    EXPECT_EQ(clickSounds(), 1);
    // The tap itself still succeeds, but the flag stops the handler, so okTaps stays at 1 although
    // the button was bound earlier.
    buttonGlobalDisable = true;
    ASSERT_TRUE(tap(*ui, "okButton"));
    EXPECT_EQ(ui->okTaps, 1);
}

TEST_F(BigForTest, LabelsAreOutlinedInEveryEditionButTheJapaneseOne) {
    struct Case {
        const char* edition;
        int outline;
    } cases[] = {{"pStd", 2}, {"pFeel", 2}, {"pHk", 2}, {"pJp", 0}};
    for (const auto& c : cases) {
        useEdition(c.edition);
        // The layout cache is emptied for each edition, so that no row works with what an earlier
        // edition had loaded.
        LayoutCache::instance().reset();
        auto ui = BaseUi::make<WideUi>();
        auto* label = ui->field<engine::Label>("titleLabel");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->outlineWidth(), c.outline) << c.edition;
        if (c.outline) {
            EXPECT_EQ(label->outlineColor(), (engine::Color4B{0, 0, 0, 255})) << c.edition;
        }
    }
}

// Knows a single key. subscribe ignores the key it is given, so every listener hears of each
// change, and unsubscribe removes nothing: setVip may be called only while the screens that
// subscribed are alive. The ids are the list's length after adding, so they start at 1.
class FakeRedPoints : public RedPointSource {
  public:
    bool isSet(const std::string& key) const override { return key == "REDPOINT_VIP" && vip; }
    SubscriptionId subscribe(const std::string&, Listener listener) override {
        listeners.push_back(std::move(listener));
        return listeners.size();
    }
    void unsubscribe(SubscriptionId) override {}
    void setVip(bool set) {
        // The value is stored before the listeners are called, so one that asks isSet in return
        // gets the new answer.
        vip = set;
        for (auto& l : listeners)
            l(set);
    }
    bool vip = false;
    std::vector<Listener> listeners;
};

TEST_F(BigForTest, ABadgeShowsWhileItsKeyIsSet) {
    auto points = std::make_shared<FakeRedPoints>();
    // The source must be installed before the screen is shown, because the badge takes its first
    // state and its subscription from it.
    RedPointSource::install(points);
    auto ui = show<WideUi>();
    engine::Node* badge = ui->field("REDPOINT_VIP");
    EXPECT_FALSE(badge->isVisible());
    points->setVip(true);
    EXPECT_TRUE(badge->isVisible());
    points->setVip(false);
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(BigForTest, APlainRecordReceivesTheFieldsOfALoadedTree) {
    director().setWinSize({540, 960});
    ExportedLayout::Tree tree = ExportedLayout::load("ccs/ui/exported/TallUi.csb");
    ASSERT_NE(tree.root, nullptr);
    LayoutFields record;
    // Binding needs no screen: any LayoutFields record can receive the nodes of a tree loaded by
    // hand.
    BigFor::bigFor(*tree.root, record);
    EXPECT_EQ(record.get("rootPanel"), tree.root->getChildByName("rootPanel"));
    EXPECT_NE(record.get("titleLabel"), nullptr);
}

TEST_F(BigForTest, ASecondCanvasIsReportedAndTheLaterOneBound) {
    ExportedLayout::Tree first = ExportedLayout::load("ccs/ui/exported/TallUi.csb");
    ExportedLayout::Tree second = ExportedLayout::load("ccs/ui/exported/TallUi.csb");
    LayoutFields record;
    BigFor::bigFor(*first.root, record);
    // The first canvas must pass without a report, so that the line found below can only come from
    // the second.
    EXPECT_FALSE(loggedLineWith("a second rootPanel"));
    BigFor::bigFor(*second.root, record);
    EXPECT_TRUE(loggedLineWith("a second rootPanel"));
    // Both trees come from the same file, so only the comparison of the nodes themselves tells
    // which canvas the record now holds.
    EXPECT_EQ(record.get("rootPanel"), second.root->getChildByName("rootPanel"));
}

TEST_F(BigForTest, AnExportedScreensTimelineIsItsCCSActionAndALayoutModulesIsNot) {
    auto exported = show<WideUi>();
    ASSERT_NE(exported->getCCSAction(), nullptr);
    EXPECT_EQ(exported->getCCSAction(), exported->animation());

    // SetUp turned layout modules off, so they are turned on before the path is built and the
    // second screen is made.
    GameConfigStore::instance().set("gameCfg", "useLayoutModules", true);
    auto module = BaseUi::make<BaseUi>(BaseUi::uiPath("commonDialogFrame", "CommonDialogFrame1Ui"));
    ASSERT_NE(module->animation(), nullptr);
    // This screen does have an animation, so the empty result reflects the kind of layout and not
    // a missing timeline.
    EXPECT_EQ(module->getCCSAction(), nullptr);
}

}  // namespace
