// The main scene with the real main screens: which root an edition gets, in which texture format it is
// built, and when it shows.

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "app/app/MyApp.h"
#include "app/config/resCfg.h"
#include "app/models/Player.h"
#include "app/scenes/MainScene.h"
#include "app/ui/mainUi/MainUi.h"
#include "app/ui/mainUiFeeling/MainUiFeelingTopUi.h"
#include "engine/media/TextureCache.h"

using scene_test::SceneTest;

namespace {

// Registers no doubles, so the scene gets the real screens with their layouts and textures.
class MainScreenRootTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        resCfg::load("en");
        // The same late registration as in MainSceneTest, which keeps the old-player flag out of
        // these entries.
        Player::instance().set("regdt", 1500000000);
    }
    std::shared_ptr<MainScene> enter() {
        app().enterScene("MainScene");
        return std::dynamic_pointer_cast<MainScene>(director().runningScene());
    }
};

TEST_F(MainScreenRootTest, TheHarbourRootIsTheFeelingEditionsAndTheStandardOneIsBuiltInSixteenBits) {
    struct Case {
        const char* edition;
        bool harbour;
    } cases[] = {{"pFeel", true}, {"pStd", false}, {"pHk", false}, {"pTwo", false}};
    Player::instance().set("tutorial", 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        useEdition(c.edition);
        // Emptied for each edition, so a format found below was recorded by this row's build and
        // not by an earlier one.
        cache->textures.clear();
        auto main = enter();
        ASSERT_NE(main, nullptr);
        ASSERT_NE(main->mainUi, nullptr);
        EXPECT_EQ(main->getChildByTag(MainScene::kMainUiTag), main->mainUi.get());
        // The class of the root and the format of its sheet are checked together: pFeel builds at
        // full depth, the other three editions in 16 bits.
        if (c.harbour) {
            EXPECT_NE(dynamic_cast<MainUiFeelingTopUi*>(main->mainUi.get()), nullptr);
            EXPECT_EQ(cache->textures["ccs/plist/mainUiFeeling.webp"], engine::PixelFormat::RGBA8888);
        } else {
            EXPECT_NE(dynamic_cast<MainUi*>(main->mainUi.get()), nullptr);
            EXPECT_EQ(cache->textures["ccs/plist/mainUi.webp"], engine::PixelFormat::RGBA4444);
        }
        EXPECT_EQ(cache->defaultFormat, engine::PixelFormat::RGBA8888)
            << "only the standard screen's build is 16-bit";
        // Both roots hold the bar the tutorial points into.
        EXPECT_NE(dynamic_cast<BaseUi*>(main->mainUi->findField("mainUiFeelingTopBtnUi")), nullptr);
        // The log is searched for both names in every row, so a failed attempt at the other root
        // would show as well.
        EXPECT_FALSE(loggedLineWith("MainUi is not registered"));
        EXPECT_FALSE(loggedLineWith("MainUiFeelingTopUi is not registered"));
    }
}

TEST_F(MainScreenRootTest, TheRootStaysHiddenUntilAnEntryWithACharacter) {
    useEdition("pFeel");
    Player::instance().set("tutorial", 0);
    auto main = enter();
    ASSERT_NE(main->mainUi, nullptr);
    EXPECT_FALSE(main->mainUi->isVisible());
    // Entering again is not enough by itself: with tutorial still 0 the root has to stay hidden.
    main->onExit();
    main->onEnter();
    EXPECT_FALSE(main->mainUi->isVisible());
    // The smallest change that counts, from 0 to 1. The same root object is shown on the next
    // entry.
    Player::instance().set("tutorial", 1);
    main->onExit();
    main->onEnter();
    EXPECT_TRUE(main->mainUi->isVisible());
}

}  // namespace
