/*
 * Checks how the platform manager builds the loading screen and chooses the picture for a sprite.
 * Pictures, sizes and frames are put in place first, then reload() gives a manager, and the nodes
 * it builds are compared with worked-out positions and scales. The fixture's window is 640 by 960,
 * and the expected layout numbers follow from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppFixture.h"
#include "app/config/BuildConfig.h"
#include "app/platform/PlatformManager.h"
#include "engine/media/PictureSizes.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

namespace app_test {
namespace {

using PlatformManagerTest = AppTest;

constexpr const char* kBackground = "languageRes/en/loadingBg.jpg";
constexpr const char* kBarBackground = "ccs/BigImages/sprites/login_bar_01.webp";
constexpr const char* kBar = "ccs/BigImages/sprites/login_bar_02.webp";

TEST_F(PlatformManagerTest, TheLoadingScreenCoversTheWindowAndCentresTheBar) {
    // The sizes decide the result: the background needs 640 / 320 = 2 for the width and 960 / 400
    // = 2.4 for the height, and the larger factor covers both.
    addPicture(kBackground, 320, 400);
    addPicture(kBarBackground, 400, 30);
    addPicture(kBar, 380, 20);
    engine::Scene node;
    auto ui = PlatformManager::reload().CreateLoadingUi(node, kBackground, kBarBackground, kBar);

    // Stops the test on a missing part, since the pointers are used below.
    ASSERT_TRUE(ui.bgSprite && ui.progressTitle && ui.progressLabel && ui.progressBar);
    // 640 x 960 covered by a 320 x 400 picture: the height decides.
    EXPECT_DOUBLE_EQ(ui.bgSprite->scaleX(), 2.4);
    EXPECT_EQ(ui.bgSprite->position(), (engine::Vec2{320, 480}));
    EXPECT_DOUBLE_EQ(ui.progressTitle->scaleX(), 2.4);
    // Centred across the window, at 15 % of its height: 960 * 0.15 = 144. The bar's background
    // sits at 10 %, which is 96.
    EXPECT_EQ(ui.progressTitle->position(), (engine::Vec2{320, 144}));
    EXPECT_EQ(ui.progressLabel->string(), "0%");
    EXPECT_EQ(ui.progressLabel->fontSize(), 34);
    EXPECT_TRUE(ui.progressLabel->isShadowEnabled());

    auto* under = ui.progressBar->parent();
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->position(), (engine::Vec2{320, 96}));
    // Relative to the bar's background, whose picture is 400 by 30, so its centre is (200, 15).
    EXPECT_EQ(ui.progressBar->position(), (engine::Vec2{200, 15}));
    EXPECT_EQ(ui.progressBar->type(), engine::ProgressTimer::Type::Bar);
    // With the midpoint at the left edge and a change rate of 1 across and 0 upwards, the bar
    // fills from left to right at full height.
    EXPECT_EQ(ui.progressBar->midpoint(), (engine::Vec2{0, 0}));
    EXPECT_EQ(ui.progressBar->barChangeRate(), (engine::Vec2{1, 0}));
    EXPECT_EQ(ui.progressBar->percentage(), 0);
}

TEST_F(PlatformManagerTest, ABackgroundAloneBuildsOnlyTheBackground) {
    // Only the size table knows this picture; no file is added. The * stands for the language
    // folder, so the entry also serves "en". 640 / 320 and 960 / 480 both give the scale of 2.
    engine::PictureSizes::instance().load({{"languageRes/*/loadingBg.jpg", {320, 480}}}, "test");
    engine::Scene node;
    auto ui = PlatformManager::reload().CreateLoadingUi(node, kBackground, std::nullopt, std::nullopt);
    EXPECT_TRUE(ui.bgSprite);
    EXPECT_FALSE(ui.progressTitle || ui.progressLabel || ui.progressBar);
    EXPECT_EQ(node.childCount(), 1u);
    // The missing picture has the size of the size table, and covers the window with it.
    EXPECT_EQ(ui.bgSprite->scaleX(), 2);
}

// The picture passed in gives way to the Chinese one when the edition has no row, so "any" must
// not show up as the sprite's picture.
TEST_F(PlatformManagerTest, AnEditionWithoutARowTakesTheChineseLoadingPicture) {
    platId = "p404";
    engine::Scene node;
    auto ui = PlatformManager::reload().CreateLoadingUi(node, "any", std::nullopt, std::nullopt);
    EXPECT_EQ(ui.bgSprite->pictureName(), "languageRes/cn/loadingBg.jpg");
}

TEST_F(PlatformManagerTest, SpritesComeFromCachedFramesFirstThenFromWebpFiles) {
    auto frame = std::make_shared<engine::SpriteFrame>();
    frame->name = "ccs/UiImages/common/star.png";
    frame->originalSize = {24, 24};
    // The frame is entered both in the sprite frame cache and in the table that names its plist,
    // before the manager is made.
    engine::SpriteFrameCache::instance().addSpriteFrame(frame, frame->name);
    cache->frames[frame->name] = "ccs/plist/common.plist";
    auto& manager = PlatformManager::reload(engine::TargetPlatform::Android);
    EXPECT_TRUE(manager.hasAssetsHelper());

    // With or without the leading #, the name must lead to the very same frame object; the
    // comparison is by pointer.
    EXPECT_EQ(manager.createSprite(std::string("#ccs/UiImages/common/star.png"))->spriteFrame(), frame);
    EXPECT_EQ(manager.createSprite(std::string("ccs/UiImages/common/star.png"))->spriteFrame(), frame);
    // No frame has this name, so it is taken as a file and its .png ending becomes .webp.
    EXPECT_EQ(manager.createSprite(std::string("ccs/BigImages/a.png"))->pictureName(),
              "ccs/BigImages/a.webp");
    // No name at all still yields a sprite rather than null, so callers can use the result
    // directly.
    EXPECT_EQ(manager.createSprite(std::nullopt)->pictureName(), "");
}

}  // namespace
}  // namespace app_test
