// The plain message dialogs' layouts: the confirm box's button row, the placement codes of the bodies,
// the description box with an unregistered frame, the loading cover's loop, a layout without animation,
// and the exit body that the exit box shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "SharedLayoutsTestSupport.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/layout/LayoutCache.h"
#include "app/core/ui/layout/LayoutModule.h"
#include "app/ui/commonDialog/CommonEscDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

TEST_F(SharedLayoutsTest, TheConfirmBoxShowsItsThreeButtonsOnOneRowUntilItsOwnerHidesTwo) {
    // Opened by name, the box gets no title, text or callback, so the layout's own state shows.
    // CommonDialogTool::dialog is what later leaves either buttons 1 and 3 or button 2 alone
    // visible.
    auto box = openDialog("CommonDialog");
    const char* order[] = {"bottomButton1", "bottomButton2", "bottomButton3"};
    engine::Node* previous = nullptr;
    for (const char* name : order) {
        SCOPED_TRACE(name);
        engine::Node* button = box->findField(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->parent(), box->findField("dialogPanel"));
        // The first button has no left neighbour to compare with. From the second on, an equal y
        // and a growing x prove both the row and its order.
        if (previous) {
            EXPECT_EQ(button->position().y, previous->position().y);
            EXPECT_GT(button->position().x, previous->position().x);
        }
        previous = button;
    }
    // Left, centre and right of the 500-wide box.
    EXPECT_EQ(box->findField("bottomButton2")->position().x, 250);
}

TEST_F(SharedLayoutsTest, BodiesWithAPlacementCodeKeepItInTheirNodeNames) {
    struct Case {
        const char* layout;
        const char* field;
        const char* nodeName;
    };
    // The codes are part of the node's name in the layout and differ between layouts; the big
    // reward dialog's body has none.
    const Case cases[] = {
        {"CommonDialog", "dialogPanel", "XYN_dialogPanel"},
        {"CommonLoadingUi", "dialogPanel", "AXY_dialogPanel"},
        {"CommonLoadingUi", "contentPanel", "AXY_contentPanel"},
        {"CommonGetRewardDialog", "dialogPanel", "XYN_dialogPanel"},
        {"CommonGetRewardBigDialog", "dialogPanel", "dialogPanel"},
        {"CommonGetMoreDialog", "dialogPanel", "XYN_dialogPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + "." + c.field);
        auto ui = showLayout("commonDialog", c.layout);
        // The field is looked up without its code, although the node keeps the code in its name.
        // Code that compares node names must use the full form.
        engine::Node* node = ui->findField(c.field);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->name(), c.nodeName);
    }
}

TEST_F(SharedLayoutsTest,
       TheDescriptionBoxNestsAPlainFrameWhenNoFrameClassIsRegisteredAndLoadsNoSheetOfItsOwn) {
    // With the class gone from the registry, the nested frame has to fall back to a plain BaseUi
    // built from the same layout path.
    engine::ClassRegistry::instance().remove("CommonDialogFrame3Ui");
    const std::string framePath = BaseUi::uiPath("commonDialogFrame", "CommonDialogFrame3Ui");
    // The frame is first built alone to record which loads it causes by itself. The list is copied
    // because the cache's own record is cleared before the box is built.
    auto alone = BaseUi::make<BaseUi>(framePath);
    const std::vector<std::string> frameLoads = cache->calls;
    // An empty list would make the later comparison pass without proving anything.
    ASSERT_FALSE(frameLoads.empty());

    cache->calls.clear();
    auto box = showLayout("commonDialog", "CommonDescDialog");
    EXPECT_TRUE(LayoutCache::instance()
                    .module(BaseUi::uiPath("commonDialog", "CommonDescDialog"))
                    ->textures()
                    .empty());
    // Only the frame loads its sheets.
    EXPECT_EQ(cache->calls, frameLoads);

    auto* frame = dynamic_cast<BaseUi*>(box->findField("commonDialogFrame3Ui"));
    ASSERT_NE(frame, nullptr);
    // A dynamic_cast would accept a derived class too, so the exact type is compared to show that
    // the fallback was used.
    EXPECT_EQ(typeid(*frame), typeid(BaseUi));
    EXPECT_EQ(frame->filePath(), framePath);
    EXPECT_NE(frame->findField("bigPanel"), nullptr);
    engine::Node* content = box->findField("contentPanel");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->parent(), box->findField("dialogPanel"));
    EXPECT_EQ(content->contentSize(), (engine::Size{475, 139}));
    EXPECT_EQ(box->findField("dialogPanel")->contentSize(), (engine::Size{500, 320}));
}

TEST_F(SharedLayoutsTest, TheLoadingCoverSweepsItsGlassInALoopWithoutAJump) {
    auto cover = showLayout("commonDialog", "CommonLoadingUi");
    engine::Timeline* timeline = cover->animation();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->duration(), 64);
    // Playing and looping are read before the loop below, since gotoFrameAndPause stops the
    // timeline.
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_TRUE(timeline->isLooping());
    engine::Node* glass = cover->findField("sightglass");
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->parent(), cover->findField("contentPanel"));

    struct Key {
        int frame;
        engine::Vec2 position;
    };
    // The first and last keys are both at (100, 100), so starting over at frame 0 after frame 64
    // shows no jump. Frame 5 lies midway between the keys at 0 and 10: (100 + 100.0052) / 2 =
    // 100.0026 and (100 + 74.8784) / 2 = 87.4392, which only a linear step gives.
    const Key keys[] = {
        {0, {100, 100}},           {5, {100.0026, 87.4392}},  // halfway to the next key: no easing
        {10, {100.0052, 74.8784}}, {23, {68.6751, 77.1056}}, {40, {119.2824, 121.6920}},
        {50, {71.0787, 116.8716}}, {64, {100, 100}}};
    for (const Key& key : keys) {
        SCOPED_TRACE(key.frame);
        timeline->gotoFrameAndPause(key.frame);
        EXPECT_NEAR(glass->position().x, key.position.x, 1e-6);
        EXPECT_NEAR(glass->position().y, key.position.y, 1e-6);
        // Scale and skew are compared with the same values at each frame, so only the position is
        // animated. The scale of 1.13 must survive every seek.
        EXPECT_DOUBLE_EQ(glass->scaleX(), 1.13);
        EXPECT_DOUBLE_EQ(glass->scaleY(), 1.13);
        EXPECT_EQ(glass->rotationSkewX(), 0);
        EXPECT_EQ(glass->rotationSkewY(), 0);
    }
    // The ship is drawn over the glass.
    const auto& siblings = glass->parent()->children();
    // The ship has to be the last child of the panel, after the glass, so a node added behind it
    // in the layout breaks this check.
    EXPECT_EQ(siblings.back().get(), cover->findField("loadShip"));
}

TEST_F(SharedLayoutsTest, ALayoutWithoutAnimationPlaysNothingAndRaisesNoEvents) {
    auto box = openDialog("CommonDialog");
    // A layout without animation still has a timeline object, an empty one with no length and no
    // tracks.
    ASSERT_NE(box->animation(), nullptr);
    EXPECT_EQ(box->animation()->duration(), 0);
    EXPECT_EQ(box->animation()->trackCount(), 0u);
    // The title serves as the witness: after 120 frames it must stand exactly where it stood, and
    // no frame event may have been counted.
    const engine::Vec2 title = box->findField("dialogTitleLabel")->position();
    runFrames(120);
    EXPECT_EQ(box->frameEvents, 0);
    EXPECT_EQ(box->findField("dialogTitleLabel")->position(), title);
}

TEST_F(SharedLayoutsTest, TheExitBodyIsItsCanvasSizeAndAsksWhetherToLeave) {
    auto body = show<CommonEscDialog>();
    EXPECT_EQ(body->filePath(), BaseUi::uiPath("commonDialog", "CommonEscDialog"));
    // The height matters to the message box that hosts this body: 400 plus the box's 192 gives the
    // 592 expected in the message box tests.
    EXPECT_EQ(body->contentSize(), (engine::Size{484, 400}));
    auto* title = body->field<engine::Label>("titleEscLabel");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->string(), getlocal("esc_Confirm"));
    // The body is no dialog: it has no box of its own for the hosting message box to take.
    EXPECT_EQ(body->findField("dialogPanel"), nullptr);
    // Five lines of counts about 43 apart under the two rows.
    for (int line = 3; line < 7; ++line) {
        SCOPED_TRACE(line);
        const double gap = body->findField("Label" + std::to_string(line))->position().y -
                           body->findField("Label" + std::to_string(line + 1))->position().y;
        EXPECT_NEAR(gap, 43, 1);
    }
}

}  // namespace
}  // namespace shared_layouts_test
