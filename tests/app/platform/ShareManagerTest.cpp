// The share service of the battle results: the button it puts on a dialog and what a share hands the
// phone on each target, through the app's platform modules and the recording phone bridge.

#include <nlohmann/json.hpp>

#include "BridgeFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/config/commonCfg.h"
#include "app/platform/PlatformManager.h"
#include "app/platform/ShareManager.h"
#include "app/platform/android/AndroidHelper.h"
#include "app/platform/ios/IosHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchDispatcher.h"
#include "support/TouchDriver.h"

using nlohmann::json;

namespace {

using Target = engine::TargetPlatform;

// Gives each test an empty scene that is already the running one. Googletest builds a fresh
// fixture per test, so no button from an earlier test can be found on it.
class Share : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        commonCfg::load("en");
        engine::Director::reset();
        engine::TouchDispatcher::instance().reset();
        engine::Director::instance().replaceScene(scene);
    }
    void TearDown() override {
        engine::TouchDispatcher::instance().reset();
        engine::Director::reset();
        // One test loads the manager for chosen targets; loading it again without a target keeps
        // that choice from reaching the next test.
        PlatformManager::reload();
        commonCfg::reset();
        BridgeTest::TearDown();
    }

    // Null both when the scene has no child of that name and when the child is no button, so one
    // null check covers both.
    engine::Button* shareButton() const {
        return dynamic_cast<engine::Button*>(scene->getChildByName(ShareManager::kButtonName));
    }

    std::shared_ptr<engine::Scene> scene = std::make_shared<engine::Scene>();
};

TEST_F(Share, TheButtonStandsWhereTheDialogSaysAndAPressCallsTheDialog) {
    int presses = 0;
    ShareManager::registerShare(
        "BattleResultDialog", [&] { ++presses; }, *scene, 320, 230);
    engine::Button* button = shareButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->position(), (engine::Vec2{320, 230}));
    EXPECT_EQ(button->titleText(), "Share");

    testing_support::TouchDriver touch;
    ASSERT_TRUE(touch.tap(button)) << touch.lastError();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(bridge->calls().empty()) << "the press is the dialog's to answer";
}

TEST_F(Share, AnEditionWithoutAShareButtonGetsNone) {
    platId = "pnosuchedition";
    ShareManager::registerShare(
        "BattleResultDialog", [] {}, *scene, 320, 60);
    EXPECT_EQ(shareButton(), nullptr);
}

TEST_F(Share, ASharePostsTheTextsWithTheEditionsPageOnEachPhone) {
    const auto& row = platCfg().running();
    // Both expected values come from the running edition's own row, so the test follows the table.
    // The checks for empty text matter: two empty strings would compare equal and prove nothing.
    const std::string link = row.text("shareLink");
    const std::string picture = row.text("shareImg");
    ASSERT_FALSE(link.empty());
    ASSERT_FALSE(picture.empty());

    // The two phones take the share in different shapes. Android gets a plain list in a fixed
    // order, starting with the first argument "Victory"; the iPhone gets named fields, where that
    // argument has no place and the link appears twice, as Link and downLoadUrl.
    struct Case {
        const char* name;
        Target target;
        int debug;
        std::string className;  // empty: nothing reaches the phone
        std::string method;
        json args;
    } cases[] = {
        {"android", Target::Android, 0, AndroidHelper::DefaultClass, "FBPostFeed",
         json{"Victory", "Victory!", "Nemo won", link, picture}},
        {"iphone", Target::IPhone, 0, IosHelper::DefaultClass, "onShareOperation",
         json{{"idx", 0},
              {"Title", "Victory!"},
              {"Content", "Nemo won"},
              {"Link", link},
              {"ImgUrl", picture},
              {"downLoadUrl", link}}},
        {"desktop", Target::Linux, 0, "", "", nullptr},
        {"development build on a phone", Target::Android, 2, "", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlatformManager::reload(c.target);
        DEBUG = c.debug;
        // Counted after the reload, so a call made while the manager loads is not taken for the
        // share's.
        const auto before = bridge->calls().size();
        ShareManager::shareToFb("Victory", "Victory!", "Nemo won");
        if (c.className.empty()) {
            EXPECT_EQ(bridge->calls().size(), before);
            continue;
        }
        ASSERT_EQ(bridge->calls().size(), before + 1);
        const auto& call = bridge->calls().back();
        EXPECT_EQ(call.className, c.className);
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.args, c.args);
    }
    // Left by the last row: its target is a phone, so DEBUG at 2 is what held the post back.
    EXPECT_TRUE(logged("share: the development build posts nothing"));
}

}  // namespace
