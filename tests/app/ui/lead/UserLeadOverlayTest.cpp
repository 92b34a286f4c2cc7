// The tutorial overlay's presentation: the target finders over a small dialog tree, the waits before a
// step shows, the hole, hand and sparks on a target, and the touch rules.

#include <gtest/gtest.h>

#include <cmath>

#include "LeadTestSupport.h"
#include "app/config/BuildConfig.h"
#include "app/config/loginCfg.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Formation.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ListView.h"

namespace {

using engine::Node;
using engine::Vec2;
using lead_test::GuideDialog;
using lead_test::LeadTest;
using nlohmann::json;

// The tests build small node trees on the scene, put guide 40 into the guide table, start it on
// the overlay and run frames until its step shows. They then read the overlay's public fields for
// the target, hole, hand and sparks, or tap the screen and count what reached the dialog
// underneath. ClickOrNo is the signal that a step is on screen, and isPassThrough tells a found
// target from a path that failed. Targets have round sizes and places, so the expected rectangles
// can be worked out by hand.
std::shared_ptr<Node> node(Node& parent, const std::string& name, Vec2 at = {}) {
    auto made = std::make_shared<Node>();
    made->setName(name);
    made->setPosition(at);
    parent.addChild(made);
    return made;
}

// Scale-9 stretches the picture to the given size, so a hole over the button has known edges. The
// place is the button's centre: 80 by 60 at (320, 900) covers x from 280 to 360 and y from 870 to
// 930.
std::shared_ptr<engine::Button> button(Node& parent, const std::string& name, Vec2 at,
                                       engine::Size size = {80, 60}) {
    auto made = engine::Button::create("ccs/UiImages/image9/common_btn_blue_0.png");
    made->setScale9Enabled(true);
    made->setContentSize(size);
    made->setName(name);
    made->setPosition(at);
    parent.addChild(made);
    return made;
}

// Two cells on `parent`, each holding a button named `buttonName`, kept for the tutorial in `holder`'s
// user field `field`; the cells' buttons by place.
std::vector<Node*> keepCells(Node& parent, Node& holder, const std::string& field,
                             const std::string& buttonName, double y) {
    FieldPath::Cells cells;
    std::vector<Node*> buttons;
    // Places count from 1, as the positions in the guide rows do, while the returned vector counts
    // from 0. Place 2 of a row is therefore buttons[1] in the expectations.
    for (int place = 1; place <= 2; ++place) {
        auto cell = node(parent, "cell", {100.0 + 200 * place, y});
        cells[place] = cell;
        buttons.push_back(button(*cell, buttonName, {0, 0}).get());
    }
    holder.setUserField(field, cells);
    return buttons;
}

class UserLeadOverlayTest : public LeadTest {
  protected:
    void SetUp() override {
        LeadTest::SetUp();
        lead = addOverlay();
    }

    // Starts guide 40 of the one row and runs frames until it shows.
    void present(const json& step) {
        // The talk row gives the guide a second row, so that going on from the tested step leads
        // to row 2 instead of the guide's end.
        useGuides({{"40", {step, talk()}}});
        lead->setLeadId(40);
        // The time is not looked at here. A step that never shows leaves ClickOrNo false, which
        // the calling test has to check.
        presentWithin(*lead);
    }

    Vec2 hand() const { return lead->handSp->position(); }

    std::shared_ptr<UserLeadLayer> lead;
};

TEST_F(UserLeadOverlayTest, EachStepTypeFindsItsTargetAlongItsPath) {
    auto dialog = showDialog("GuideDialog");
    auto shop = node(*dialog, "ShopBuildShipUi");
    auto shopCells = keepCells(*shop, *shop, "allCells", "shopleadButton", 700);
    auto inner = node(*dialog, "innerPanel");
    auto deep = button(*node(*inner, "deeperPanel"), "deepButton", {320, 600});
    auto lineUpCells = keepCells(*dialog, *dialog, "lineUpTankCells", "mainButton", 300);
    auto tabPanel = node(*dialog, "tabPanel");
    auto tabButton = button(*tabPanel, "TXN_firstTab", {50, 50});
    auto pages = node(*dialog, "pages");
    // The page gets no parent here; the tab component is given it together with the node that
    // holds the pages.
    auto page = std::make_shared<Node>();
    auto pageCells = keepCells(*page, *page, "pageList", "getButton", 200);
    auto pageButton = button(*node(*page, "pageBox"), "pageButton", {320, 800});
    TabViewComponent tabs(*tabPanel, *pages);
    // The page must be bound to its button before switchTab can open it by the button's name. The
    // rows of types 7, 8 and 9 use that same name as their second path entry.
    tabs.bindTabAndView(*tabButton, page);
    tabs.switchTab("TXN_firstTab");
    // The dialog keeps a bare pointer to this local object, so the component has to live until the
    // last case has been presented.
    dialog->setUserField("tabs", &tabs);
    auto topBar = node(*node(*scene, "MainUi"), "mainUiFeelingTopBtnUi");
    // The main screen's node carries both a name and a tag. The finder for type 3 needs the tag,
    // while the name is used here to fetch the node that was just made.
    scene->getChildByName("MainUi")->setTag(MainScene::kMainUiTag);
    auto campButton = button(*topBar, "campButton", {320, 900});
    auto container = node(*scene, "container");
    container->setTag(UserLeadLayer::kSceneContainerTag);
    auto seaButton = button(*node(*container, "sea"), "seaButton", {500, 500});
    auto ownButton = button(*container, "ownButton", {200, 500});

    struct Case {
        const char* name;
        json step;
        Node* target;
    } cases[] = {
        {"2: a cell's button",
         row(2, "GuideDialog", {"ShopBuildShipUi", "shopleadButton", 2}, "shopleadButton"), shopCells[1]},
        {"3: the top bar", row(3, "", {"MainUiFeelingTopBtnUi"}, "campButton"), campButton.get()},
        {"3: the dialog without a path", row(3, "GuideDialog", {}, "okButton"),
         dialog->findField("okButton")},
        {"4: nested parts", row(4, "GuideDialog", {"innerPanel", "deeperPanel"}, "deepButton"), deep.get()},
        {"4: the dialog's own field", row(4, "GuideDialog", {}, "bottomButton"),
         dialog->findField("bottomButton")},
        {"5: a list held by the dialog", row(5, "GuideDialog", {"lineUpTankCells", "mainButton", 2}),
         lineUpCells[1]},
        {"7: a list in a tab", row(7, "GuideDialog", {"tabs", "TXN_firstTab", "pageList", 1}, "getButton"),
         pageCells[0]},
        {"8: a button in a tab", row(8, "GuideDialog", {"tabs", "TXN_firstTab", "pageBox"}, "pageButton"),
         pageButton.get()},
        {"9: a path below a tab", row(9, "GuideDialog", {"tabs", "TXN_firstTab", "pageList", 2, "getButton"}),
         pageCells[1]},
        {"10: a part of the scene's container", row(10, "", {"unread", "sea"}, "seaButton"), seaButton.get()},
        {"10: the container's own field", row(10, "", {"unread"}, "ownButton"), ownButton.get()},
        {"11: two levels into the dialog", row(11, "GuideDialog", {"innerPanel", "deeperPanel"}),
         deep->parent()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        present(c.step);
        EXPECT_TRUE(lead->ClickOrNo);
        // ClickOrNo also turns true when a path leads nowhere, so this check is needed to show
        // that the step really found something.
        EXPECT_FALSE(lead->isPassThrough());
        // The overlay holds its target weakly. The lock gives null once the node is gone, so each
        // target must still be in the tree here.
        EXPECT_EQ(lead->LeadButton.lock().get(), c.target);
    }
}

TEST_F(UserLeadOverlayTest, AStepOfGuideEighteenPointsAtTheFirstSlotAfterTheShipsInTheLineUp) {
    // Ships s1 and s2 stand in the line-up and s3 is owned but not placed, so the first slot after
    // them is the third.
    Formation::instance().update({{"info", json::array({{{"id", "s1"}}, {{"id", "s2"}}})}});
    Tank::instance().update({{"info",
                              {{"s1", {{"tanktype", "10100"}}},
                               {"s2", {{"tanktype", "10100"}}},
                               {"s3", {{"tanktype", "10200"}}}}}});
    auto camp = showDialog("CampDialog");
    FieldPath::Cells slots;
    std::vector<Node*> mains;
    for (int place = 1; place <= 3; ++place) {
        auto slot = node(*camp, "slot", {100.0 + 150 * place, 300});
        slots[place] = slot;
        mains.push_back(button(*slot, "mainButton", {0, 0}).get());
    }
    camp->setUserField("lineUpTankCells", slots);
    const json step = row(5, "CampDialog", {"lineUpTankCells", "mainButton", 1});
    // The same row, which names place 1, is shown twice. With guide 18 pending the place is
    // replaced by the first slot after the two ships, mains[2]; with 100 pending the row's own
    // place holds, mains[0].
    for (int pending : {18, 100}) {
        SCOPED_TRACE(pending);
        Misc::instance().setLeadNextTo(pending);
        present(step);
        EXPECT_EQ(lead->LeadButton.lock().get(), mains[pending == 18 ? 2 : 0]);
    }
}

TEST_F(UserLeadOverlayTest, APathThatReachesNoNodeIsLoggedAndLetsTouchesThrough) {
    auto dialog = showDialog("GuideDialog");
    auto shop = node(*dialog, "ShopBuildShipUi");
    keepCells(*shop, *shop, "allCells", "shopleadButton", 700);
    struct Case {
        const char* name;
        json step;
        const char* why;
    } cases[] = {
        {"a missing field", row(4, "GuideDialog", {"noSuchPanel"}, "okButton"), "noSuchPanel"},
        {"a list position out of range",
         row(2, "GuideDialog", {"ShopBuildShipUi", "shopleadButton", 9}, "shopleadButton"), "cell 9"},
        {"a path without its entries", row(2, "GuideDialog", {"ShopBuildShipUi"}, "shopleadButton"),
         "entry 3"},
        {"no tab component", row(8, "GuideDialog", {"tabs", "TXN_firstTab", "pageBox"}, "pageButton"),
         "tabs"},
        {"no container on the scene", row(10, "", {}, "ownButton"), "1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines of earlier cases would match the same guide and row, so the log is emptied before
        // each one.
        logged.clear();
        present(c.step);
        EXPECT_TRUE(lead->isPassThrough());
        // A failed step still counts as shown. The overlay then draws no hole or hand and lets the
        // player go on instead of blocking the screen.
        EXPECT_TRUE(lead->ClickOrNo);
        EXPECT_FALSE(lead->clipNode->isVisible());
        EXPECT_FALSE(lead->handSp->isVisible());
        int lines = 0;
        for (const auto& line : logged)
            if (line.find("guide 40 row 1") != std::string::npos) {
                ++lines;
                EXPECT_NE(line.find(c.why), std::string::npos) << line;
            }
        // One line for each failure: the search must not be logged again on every frame that runs
        // while the step is up.
        EXPECT_EQ(lines, 1);
        touch.tapField("bottomButton", dialog.get());
        // The tap reached the dialog but did not move the guide. A step that lets touches through
        // still waits for setNextUserLead, as the end of the test shows.
        EXPECT_EQ(lead->Index, 1);
    }
    EXPECT_EQ(dialog->taps["bottomButton"], static_cast<int>(std::size(cases)));
    setNextUserLead();
    EXPECT_EQ(lead->Index, 2);
}

TEST_F(UserLeadOverlayTest, AStepWaitsForItsDialogAndThenForTheDialogsDelay) {
    struct Case {
        const char* dialog;
        // The delay depends on the dialog's name and in places on more. ShopNewUiDialog waits 1
        // second for shopleadButton and 0.1 for another button, and LongMarchDialog waits 1 second
        // when the third path entry is 5 but 0.1 when it is 2.
        const char* button;
        json childUi;
        double delay;
    } cases[] = {
        {"GuideDialog", "okButton", json::array(), 0.1},
        {"GuideDialog", "exchange2Button", json::array(), 0.6},
        {"CommonGetRewardDialog", "okButton", json::array(), 1.2},
        {"PartsDialog", "okButton", json::array(), 0.02},
        {"ShopNewUiDialog", "shopleadButton", json::array(), 1},
        {"ShopNewUiDialog", "okButton", json::array(), 0.1},
        {"TechDialog", "okButton", json::array(), 0.3},
        {"LongMarchDialog", "imageTitle", {"a", "b", 5}, 1},
        {"LongMarchDialog", "imageTitle", {"a", "b", 2}, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.button);
        // The rows point at nothing on the dialog: only the wait before the step shows is measured.
        useGuides({{"40", {row(11, c.dialog, c.childUi, c.button), talk()}}});
        // The guide starts before its dialog exists. Half a second without a step shows that the
        // overlay waits for the dialog and that this time is not taken off the delay.
        lead->setLeadId(40);
        runFor(0.5);
        EXPECT_FALSE(lead->ClickOrNo);
        auto dialog = showDialog(c.dialog);
        const double took = presentWithin(*lead);
        EXPECT_GE(took, c.delay);
        // The time is counted in whole frames from the showing of the dialog, so up to three
        // frames more than the delay are allowed. A step that never shows gives -1 and fails the
        // lower bound.
        EXPECT_LE(took, c.delay + 3 * kFrame);
        dialog->closeNoLead();
    }
}

TEST_F(UserLeadOverlayTest, TheFleetScreensHoldTheirListStillBeforeTheirStepShows) {
    for (const char* name : {"CampDialog", "CampTankSelectDialog"}) {
        SCOPED_TRACE(name);
        // Put back for each round, so that the check below sees the flag set by this round's step
        // and not by the one before.
        listViewGlobalTouchBegin = false;
        auto dialog = showDialog(name);
        auto list = engine::ListView::create();
        list->setName("listView");
        // The list has to be in the dialog before the guide starts, because the step switches off
        // its touches while it is being prepared.
        dialog->addChild(list);
        useGuides({{"40", {row(4, name, {}, "okButton"), talk()}}});
        lead->setLeadId(40);
        const double took = presentWithin(*lead);
        // The dialog is already open when the guide starts, so the whole time is the delay: 0.2
        // seconds for CampDialog and 0.5 for CampTankSelectDialog.
        EXPECT_NEAR(took, std::string(name) == "CampDialog" ? 0.2 : 0.5, 2 * kFrame);
        EXPECT_FALSE(list->isTouchEnabled());
        EXPECT_TRUE(listViewGlobalTouchBegin);
        dialog->closeNoLead();
    }
}

TEST_F(UserLeadOverlayTest, ADelayThatEndsAfterTheOverlayLeftShowsNothing) {
    auto dialog = showDialog("CommonGetRewardDialog");
    useGuides({{"40", {row(4, "CommonGetRewardDialog", {}, "okButton"), talk()}}});
    lead->setLeadId(40);
    // The reward dialog's delay is 1.2 seconds, so the overlay leaves in the middle of it.
    runFor(0.5);
    lead->removeFromParent();
    // The same overlay comes back, kept alive by the fixture's pointer. With the next 1.5 seconds
    // the total is 2, well past the delay, so a wait that had survived the removal would show its
    // step here.
    scene->addChild(lead, MainScene::kLeadOrder, MainScene::kLeadTag);
    runFor(1.5);
    EXPECT_FALSE(lead->ClickOrNo);
}

TEST_F(UserLeadOverlayTest, AHoleCoversItsTargetAsTheAdjustmentsForNamedTargetsSay) {
    auto topBar = node(*node(*scene, "MainUi"), "mainUiFeelingTopBtnUi");
    scene->getChildByName("MainUi")->setTag(MainScene::kMainUiTag);
    button(*topBar, "campButton", {320, 900}, {80, 60});
    auto mirrored = button(*topBar, "funcshouButton", {560, 480}, {80, 60});
    // Negative scales turn the button over on both axes. The hole must still have its lower left
    // corner at (520, 450) and a positive width and height, or no touch could fall inside it.
    mirrored->setScaleX(-1);
    mirrored->setScaleY(-1);
    auto dialog = showDialog("GuideDialog");

    present(row(3, "", {"MainUiFeelingTopBtnUi"}, "campButton"));
    EXPECT_EQ(lead->touchRect.origin.x, 280);
    // campButton's hole is a tenth taller than the button and set lower by 0.11 of its height.
    // From the button's bottom edge at 870 that gives 870 - 6.6 = 863.4, and with a height of 66
    // the hole ends at 929.4.
    EXPECT_NEAR(lead->touchRect.origin.y, 870 - 0.11 * 60, 1e-9);
    EXPECT_NEAR(lead->touchRect.size.height, 1.1 * 60, 1e-9);
    EXPECT_NEAR(lead->objHeight, 1.1 * 60, 1e-9);
    EXPECT_EQ(lead->KuangLine->contentSize().width, 80);
    EXPECT_TRUE(lead->clipNode->isVisible());
    EXPECT_TRUE(lead->KuangLine->isVisible());

    present(row(3, "", {"MainUiFeelingTopBtnUi"}, "funcshouButton"));
    EXPECT_EQ(lead->touchRect, (engine::Rect{{520, 450}, {80, 60}}));
    EXPECT_GT(lead->objWidth, 0);
    EXPECT_GT(lead->objHeight, 0);
    // The hole ends at x = 600, so the hand stands wholly to the right of it and is turned to
    // point back.
    EXPECT_GT(hand().x, 600);
    EXPECT_EQ(lead->handSp->rotation(), -180);

    present(row(4, "GuideDialog", {}, "closeButton"));
    EXPECT_EQ(lead->handSp->rotation(), 135);
    EXPECT_LT(hand().x, 580);
    EXPECT_LT(hand().y, 900);
    EXPECT_EQ(lead->centerPoint, (Vec2{580, 900}));
    // The first spark starts at the hole's corner and runs along its bottom edge at 200 px/s; a frame's move
    // of the hand or a spark is under 4 pixels.
    EXPECT_NEAR(lead->lights->position().x, 540, 4);
    EXPECT_NEAR(lead->lights->position().y, 870, 4);
    const Vec2 from = hand();
    runFor(UserLeadLayer::kBounceSeconds);
    // The hand moves 80 pixels left and down in one bounce. In the same time the spark runs from
    // 540 to 620, the full width of the button, which at 200 px/s takes 0.4 seconds.
    EXPECT_NEAR(hand().x - from.x, -80, 4);
    EXPECT_NEAR(hand().y - from.y, -80, 4);
    EXPECT_NEAR(lead->lights->position().x, 620, 4);
    EXPECT_NEAR(lead->lights->position().y, 870, 4);
}

TEST_F(UserLeadOverlayTest, OverTheRewardDialogThePointingStepLeavesTheScreenBright) {
    auto reward = showDialog("CommonGetRewardDialog");
    present(row(4, "CommonGetRewardDialog", {}, "okButton"));
    // Just the dark cover with the hole is left out over this dialog; the hand and the frame
    // around the target still point at the button.
    EXPECT_FALSE(lead->clipNode->isVisible());
    EXPECT_TRUE(lead->handSp->isVisible());
    EXPECT_TRUE(lead->KuangLine->isVisible());
}

TEST_F(UserLeadOverlayTest, OnlyATapInsideTheHoleReachesTheGame) {
    auto dialog = showDialog("GuideDialog");
    // A pointing step can carry a line of talk as well. It appears in the A_ box, not in the one
    // that a pure talk step uses.
    present(row(4, "GuideDialog", {}, "okButton", "LeadGuide_4", 1, 1));
    ASSERT_TRUE(lead->ClickOrNo);
    EXPECT_TRUE(lead->A_TankBackGround->isVisible());
    EXPECT_NE(lead->A_TankLable->text().find("Upgrade"), std::string::npos);

    touch.tapField("okButton", dialog.get());
    EXPECT_EQ(dialog->taps["okButton"], 1);
    EXPECT_EQ(ripples(*lead), 0);

    // The tap is outside the hole, so the overlay takes it, the dialog's count stays at 0 and one
    // set of ripples appears.
    touch.tapField("bottomButton", dialog.get());
    EXPECT_EQ(dialog->taps["bottomButton"], 0);
    EXPECT_EQ(ripples(*lead), UserLeadLayer::kRipples);
    // The second tap comes before the first ripples have gone, so both sets are on the overlay
    // together and the number doubles.
    touch.tapField("bottomButton", dialog.get());
    EXPECT_EQ(ripples(*lead), 2 * UserLeadLayer::kRipples);
    runFor(0.54 + UserLeadLayer::kRippleShrink + 0.1);
    EXPECT_EQ(ripples(*lead), 0);
    // Tapping the target does not move the guide by itself. The game's own handler has to call
    // setNextUserLead, and this dialog's handler just counts.
    EXPECT_EQ(lead->Index, 1);
}

TEST_F(UserLeadOverlayTest, WhileAStepIsPreparedEveryTouchIsTakenWithoutARipple) {
    useGuides({{"40", {row(4, "GuideDialog", {}, "okButton"), talk()}}});
    // Started before the dialog exists and followed by no frame, so the step is still being
    // prepared when the tap comes. A tap outside the hole of a shown step would draw ripples; this
    // one must not.
    lead->setLeadId(40);
    auto dialog = showDialog("GuideDialog");
    touch.tapField("okButton", dialog.get());
    EXPECT_EQ(dialog->taps["okButton"], 0);
    EXPECT_EQ(ripples(*lead), 0);
}

TEST_F(UserLeadOverlayTest, ATalkStepShowsItsLineAndGoesOnWhenTheFingerLifts) {
    useGuides({{"40", {talk("LeadGuide_9"), talk()}}});
    lead->setLeadId(40);
    runFrames(1);
    EXPECT_TRUE(lead->ColorLayer->isVisible());
    EXPECT_FALSE(lead->touchnode->isVisible());
    EXPECT_TRUE(lead->TankBackGround->isVisible());
    EXPECT_EQ(lead->TankLable->text(), getlocal("LeadGuide_9"));
    // The touch is split into its two halves to show that pressing leaves the guide on row 1 and
    // lifting the finger moves it to row 2.
    touch.down(0, {320, 480});
    EXPECT_EQ(lead->Index, 1);
    touch.up(0, {320, 480});
    EXPECT_EQ(lead->Index, 2);
}

TEST_F(UserLeadOverlayTest, TheTalkBoxStandsAtTheColumnsRightEdgeAsManyBoxHeightsUpAsItsRowSays) {
    struct Case {
        int people;
        int font;
        bool box;
        bool figure;
        // The number of box heights below the box: one less than the people value, so 4 gives 3. A
        // people value of 0 hides the figure and also gives 3, and a font value of 0 hides the
        // box.
        double heights;
    } cases[] = {
        {1, 1, true, true, 0}, {4, 1, true, true, 3}, {0, 1, true, false, 3}, {2, 0, false, true, 1}};
    // All cases are rows of one guide, so their order here is the order in which the loop below
    // meets them.
    json rows = json::array();
    for (const auto& c : cases)
        rows.push_back(row(1, "", {}, "", "LeadGuide_5", c.people, c.font));
    useGuides({{"40", rows}});
    lead->setLeadId(40);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.people) + " " + std::to_string(c.font));
        runFrames(1);
        const auto& box = *lead->TankBackGround;
        EXPECT_EQ(box.isVisible(), c.box);
        EXPECT_EQ(lead->NoviceInstructorsSp->isVisible(), c.figure);
        // This anchor makes the position the box's lower right corner, so x = 640 puts its right
        // side on the edge of the column.
        EXPECT_EQ(box.anchorPoint(), (Vec2{1, 0}));
        EXPECT_EQ(box.position(), (Vec2{640, c.heights * box.contentSize().height}));
        if (c.figure) {
            EXPECT_EQ(lead->NoviceInstructorsSp->position().x,
                      -lead->NoviceInstructorsSp->contentSize().width / 3);
        }
        // Ends this row's talk, so that the next round's frame shows the next row.
        touch.tapAt({320, 700});
    }
}

TEST_F(UserLeadOverlayTest, GuideZeroLetsEveryTouchThrough) {
    auto dialog = showDialog("GuideDialog");
    // Guide 0 has no step to show, so the overlay must not hold back touches while it waits.
    lead->setLeadId(0);
    runFrames(2);
    touch.tapField("okButton", dialog.get());
    EXPECT_EQ(dialog->taps["okButton"], 1);
}

TEST_F(UserLeadOverlayTest, TheSkipButtonsShowAndActOnlyInDevelopmentBuildsWithTheMarker) {
    const long long marker = loginCfg::instance().skipShownMarker();
    // One case stores 0 as a value that must not match. With a marker of 0 that case would expect
    // the wrong result.
    ASSERT_NE(marker, 0);
    struct Case {
        int debug;
        long long stored;
        bool skips;
    } cases[] = {
        {2, marker, true}, {1, marker, true}, {0, marker, false}, {2, 0, false}, {2, marker + 1, false}};
    useGuides({{"40", {talk(), talk(), talk()}}});
    Player::instance().set("tutorial", 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.debug) + " " + std::to_string(c.stored));
        DEBUG = c.debug;
        engine::KeyValueStore::current().setInteger(UserLeadLayer::kSkipKey, c.stored);
        lead->removeFromParent();
        // The overlay is made anew after the build level and the stored number are set, so both
        // hold from its start.
        lead = addOverlay();
        lead->setLeadId(40);
        runFrames(1);
        EXPECT_EQ(lead->JOLButton->isVisible(), c.skips);
        // Requests add up over the cases, so each one is measured against the number sent before
        // its own tap.
        const auto before = sent("user.setguide").size();
        // Tapped even where the button is hidden, to show that hiding also stops it from acting.
        // The touch then falls on the talk step like any other and sends no skip request.
        touch.tapAt(touch.centreOf(*lead->JOLButton));
        EXPECT_EQ(sent("user.setguide").size(), before + (c.skips ? 1 : 0));
        if (!c.skips) continue;
        answer(0, {{"user", {{"tutorial", 12}}}});
        // The overlay takes the tutorial number from the reply as its guide and stops taking
        // touches, so the rest of guide 40 is dropped.
        EXPECT_EQ(lead->LeadId, 12);
        EXPECT_FALSE(lead->isTouchEnabled());
    }
}

}  // namespace
