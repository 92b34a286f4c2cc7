// The login scene: what entering it builds, the engineering mode's hidden entry and its delete of the
// downloaded updates, and the process-wide functions the phone's native side calls.

#include <filesystem>
#include <fstream>

#include "LoginFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/loginCfg.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/platform/LoginUserRecord.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/LoginScene.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "support/TouchDriver.h"

using nlohmann::json;

namespace login_test {
namespace {

using Target = engine::TargetPlatform;

// The class registry builds a RecordingAnimation from a factory that knows nothing of the fixture,
// so the recordings go out through this pointer. SetUp aims it at the fixture's own list.
// RecordingAnimation does not test it for null, so a login scene may be entered only between SetUp
// and TearDown.
std::vector<std::string>* animationCalls = nullptr;

class RecordingAnimation : public LoginAnimation {
  public:
    void playAction() override { animationCalls->push_back("playAction"); }
    void startEffect() override { animationCalls->push_back("startEffect"); }
};

// Lets the real LoginScene run with its two outer parts replaced: the animation only writes down
// its calls, and the login screen is an empty node. Some tests call SetUp and TearDown themselves
// to run one table row after another, so both must bear being run more than once within a test.
class LoginSceneTest : public LoginTest {
  protected:
    void SetUp() override {
        LoginTest::SetUp();
        // A repeated SetUp works on the same fixture object, so the calls of the previous row have
        // to be dropped here.
        animations.clear();
        animationCalls = &animations;
        engine::ClassRegistry::instance().add<engine::Scene>(
            "LoginScene", [](const json&) { return std::make_shared<LoginScene>(); });
        engine::ClassRegistry::instance().add<LoginAnimation>(
            "Fake3DAnimation", [](const json&) { return std::make_shared<RecordingAnimation>(); });
        // The maker keeps the logo it was handed, so that a test can check that it is the very
        // object the scene holds and not a second one.
        LoginScene::setLoginSceneUiMaker([this](std::shared_ptr<engine::Sprite> logo) {
            logoGiven = logo;
            auto screen = std::make_shared<engine::Node>();
            screen->setName("loginSceneUi");
            return screen;
        });
    }
    void TearDown() override {
        animationCalls = nullptr;
        LoginTest::TearDown();
    }

    // Goes through the director and the registry by name, as the program does, instead of
    // constructing the scene directly. The shared pointer made here is gone when the method
    // returns, so the reference lives only as long as the director keeps the scene: do not use it
    // after the next enter().
    LoginScene& enter() {
        EXPECT_TRUE(engine::Director::instance().enterScene("LoginScene"));
        return *std::dynamic_pointer_cast<LoginScene>(engine::Director::instance().runningScene());
    }

    // Taps the corner buttons in the order given.
    void tapCorners(LoginScene& scene, const std::vector<int>& taps) {
        // A 1 means the first corner button; any other number falls to the second. The assertion
        // leaves only this helper when a tap fails, not the test that called it.
        for (int button : taps)
            ASSERT_TRUE(touch.tap(button == 1 ? scene.testEnterButton1.get() : scene.testEnterButton2.get()))
                << touch.lastError();
    }

    // The tests read the tap order from the settings instead of writing it out, so they still hold
    // when the order changes, as long as it keeps its eight taps of 1 or 2.
    static std::vector<int> sequence() { return loginCfg::instance().engineeringSequence(); }

    std::vector<std::string> animations;
    std::shared_ptr<engine::Sprite> logoGiven;
    testing_support::TouchDriver touch;
};

TEST_F(LoginSceneTest, EnteringPlaysTheMusicAndBuildsTheBackgroundTheLogoAndTheLoginScreen) {
    struct Case {
        Target target;
        std::vector<std::string> nativeCalls;
    } cases[] = {{Target::Linux, {}}, {Target::Android, {"setQuitText"}}};
    // Each row needs a fresh fixture, because the audio, animation and bridge lists are compared
    // whole. The test framework's own SetUp and TearDown still run around the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nativeCalls.empty() ? "linux" : "android");
        SetUp();
        // The target is chosen after SetUp and before entering, since what the scene sends to the
        // native side on entry depends on it.
        PlatformManager::reload(c.target);
        auto& scene = enter();

        EXPECT_EQ(audio->calls, std::vector<std::string>{"music audio/login_bg.m4a loop"})
            << "whatever the music switch says";
        EXPECT_EQ(animations, (std::vector<std::string>{"playAction", "startEffect"}));
        ASSERT_TRUE(scene.logo);
        EXPECT_EQ(scene.logo->pictureName(), "languageRes/en/logo.webp");
        // On a screen of 640 by 960 this is the middle of the width, 640 / 2 = 320, and 0.85 of
        // the height, 960 * 0.85 = 816.
        EXPECT_EQ(scene.logo->position(), (engine::Vec2{320, 816}));
        EXPECT_DOUBLE_EQ(scene.logo->scaleX(), 0.9);
        EXPECT_EQ(scene.logo->localZOrder(), LoginScene::kLogoZOrder);
        EXPECT_EQ(logoGiven, scene.logo) << "the login screen gets the logo";
        ASSERT_TRUE(scene.loginSceneUi);
        EXPECT_EQ(scene.loginSceneUi->parent(), &scene);
        EXPECT_FALSE(cache->callsOf("sheet+ ").empty()) << "the login sheets are loaded";

        std::vector<std::string> methods;
        for (const auto& call : bridge->calls())
            methods.push_back(call.method);
        // The complete list is compared, so an extra native call on either target fails as well as
        // a missing one.
        EXPECT_EQ(methods, c.nativeCalls);
        if (!c.nativeCalls.empty()) {
            EXPECT_EQ(bridge->calls()[0].args, (json{"Quit the game?", "Confirm", "Cancel"}));
        }
        TearDown();
    }
}

TEST_F(LoginSceneTest, EightTapsInTheSettingsOrderTurnTheEngineeringModeOnAndOff) {
    const auto taps = sequence();
    ASSERT_EQ(taps.size(), 8u);
    {
        auto& scene = enter();
        ASSERT_TRUE(scene.testEnterButton1 && scene.testEnterButton2 && scene.deleteUpdateResourceButton);
        EXPECT_EQ(scene.testEnterButton1->titleText(), "");
        EXPECT_FALSE(scene.deleteUpdateResourceButton->isVisible());
        // A wrong tap in the middle starts the sequence again; it does not count as its first tap.
        std::vector<int> broken(taps.begin(), taps.begin() + 4);
        // With buttons numbered 1 and 2, 3 minus the right one gives the other: 3 - 1 = 2 and 3 -
        // 2 = 1. Four right taps and this wrong one put tapIndex() back to 1, the value at which
        // the first tap of the order is awaited.
        broken.push_back(3 - taps[4]);
        tapCorners(scene, broken);
        EXPECT_EQ(scene.tapIndex(), 1u);
        // These are the four taps that would have finished the order had the first four still
        // counted. The mode staying off shows that they were forgotten.
        tapCorners(scene, std::vector<int>(taps.begin() + 4, taps.end()));
        EXPECT_FALSE(LoginScene::isTestEnvironment());
    }

    // A second entry gives a new scene, so the full order must work from its first tap, whatever
    // the four left-over taps had matched in the scene before.
    auto& scene = enter();
    tapCorners(scene, taps);
    EXPECT_TRUE(LoginScene::isTestEnvironment());
    // The mode is stored as a marker number from the settings, not as a plain 1; the same marker
    // written beforehand is what the next test uses to enter with the mode already on.
    EXPECT_EQ(store->getInteger(LoginScene::kTestEnvironmentKey), loginCfg::instance().engineeringMarker());
    EXPECT_EQ(scene.testEnterButton1->titleText(), "Test");
    EXPECT_TRUE(scene.deleteUpdateResourceButton->isVisible());

    // Past the end, the next tap only starts the count again; a second full sequence turns the mode off.
    tapCorners(scene, {taps[0]});
    EXPECT_EQ(scene.tapIndex(), 1u);
    tapCorners(scene, taps);
    EXPECT_FALSE(LoginScene::isTestEnvironment());
    // The default of -1 tells a stored 0 from a missing key: turning the mode off writes 0 and
    // does not remove the entry.
    EXPECT_EQ(store->getInteger(LoginScene::kTestEnvironmentKey, -1), 0);
    EXPECT_EQ(scene.testEnterButton1->titleText(), "");
    EXPECT_FALSE(scene.deleteUpdateResourceButton->isVisible());
}

TEST_F(LoginSceneTest, TheStoredMarkerShowsTheModeOnEntryAndReleaseBuildsHaveNoEntry) {
    // The marker has to be in the store before the scene is entered, because the title and the
    // delete button are checked without a single tap.
    store->setInteger(LoginScene::kTestEnvironmentKey, loginCfg::instance().engineeringMarker());
    {
        auto& scene = enter();
        EXPECT_EQ(scene.testEnterButton1->titleText(), "Test");
        EXPECT_TRUE(scene.deleteUpdateResourceButton->isVisible());
        EXPECT_EQ(scene.testEnterButton1->position(), (engine::Vec2{0, 960}));
        EXPECT_EQ(scene.testEnterButton2->position(), (engine::Vec2{640, 960}));
        // With its anchor at (1, 1) the button hangs from its own upper right corner, so placing
        // it at (640, 960) keeps all of it on the screen.
        EXPECT_EQ(scene.testEnterButton2->anchorPoint(), (engine::Vec2{1, 1}));
        EXPECT_EQ(scene.deleteUpdateResourceButton->contentSize(), (engine::Size{100, 100}));
        EXPECT_EQ(scene.deleteUpdateResourceButton->titleText(), "Delete updates");
    }
    // The marker from above is still stored, so the missing buttons come from the build flag
    // alone.
    DEBUG = 0;
    auto& scene = enter();
    EXPECT_FALSE(scene.testEnterButton1 || scene.testEnterButton2 || scene.deleteUpdateResourceButton);
}

TEST_F(LoginSceneTest, TheDeleteButtonDeletesOnlyTheUpdateFolderInsideTheWritableFolder) {
    // The version is used as a folder name under the writable folder. An empty name or "." would
    // mean the writable folder itself, ".." its parent, and "../1.0.0" a folder beside it. "a/b"
    // lies inside and exists, yet is refused too: only a single plain folder name is accepted.
    struct Case {
        std::string version;
        bool deleted;
    } cases[] = {{"1.0.0", true}, {"", false},         {".", false},
                 {"..", false},   {"../1.0.0", false}, {"a/b", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("version \"" + c.version + "\"");
        SetUp();
        packageVersion = c.version;
        writable->write("1.0.0/update.plist", "frames");
        writable->write("a/b/update.plist", "frames");
        writable->write("settings.db", "kept");
        store->setString("current-version-code", "12");
        // Without the marker the delete button is hidden and the tap below could not reach it.
        store->setInteger(LoginScene::kTestEnvironmentKey, loginCfg::instance().engineeringMarker());
        auto& scene = enter();
        ASSERT_TRUE(touch.tap(scene.deleteUpdateResourceButton.get())) << touch.lastError();

        const auto root = writable->path();
        // In the refused rows "1.0.0" must still be there, so this line also catches a delete that
        // took the whole writable folder.
        EXPECT_EQ(!std::filesystem::exists(root / "1.0.0"), c.deleted);
        EXPECT_TRUE(std::filesystem::exists(root / "a/b/update.plist"));
        EXPECT_TRUE(std::filesystem::exists(root / "settings.db"));
        // The stored versions go back to "0" only together with a real delete. When it is refused,
        // the code keeps its "12", and the svn entry, which this test never writes, still reads as
        // empty.
        EXPECT_EQ(store->getString("current-version-code"), c.deleted ? "0" : "12");
        EXPECT_EQ(store->getString("current-version-svn"), c.deleted ? "0" : "");
        TearDown();
    }
}

TEST_F(LoginSceneTest, ATouchThatEndsOutsideTheDeleteButtonOpensTheEngineeringDialog) {
    int opened = 0;
    LoginScene::setDebugModelDialogOpener([&] { ++opened; });
    auto& scene = enter();
    auto& button = *scene.deleteUpdateResourceButton;
    // The position is taken from the hidden button, so the first touch lands exactly where the
    // button would be.
    const auto centre = testing_support::TouchDriver::centreOf(button);
    touch.down(1, centre);
    touch.up(1, {320, 480});
    EXPECT_EQ(opened, 0) << "the button is hidden while the mode is off";

    store->setInteger(LoginScene::kTestEnvironmentKey, loginCfg::instance().engineeringMarker());
    auto& shown = enter();
    // Down on the button and up in the middle of the screen is a different gesture from the tap
    // that deletes: it must open the dialog once and leave the updates alone.
    touch.down(1, testing_support::TouchDriver::centreOf(*shown.deleteUpdateResourceButton));
    touch.up(1, {320, 480});
    EXPECT_EQ(opened, 1);
    // A delete would have written "0" here, as the delete test shows.
    EXPECT_EQ(store->getString("current-version-code"), "") << "nothing was deleted";
}

// --- The process-wide functions, called as the native side calls them

TEST_F(LoginSceneTest, TheNativeSideReachesTheAccountFunctionsByName) {
    std::vector<json> friendLists;
    setFbFriendsHandler([&](const json& friends) { friendLists.push_back(friends); });
    enter();
    Misc::instance().setShareType(3);
    // The rows run in this order, and it matters for setFbid: first no argument, then "fb-9", then
    // an empty string. The final "fb-9" shows that neither of the two calls without an id
    // overwrites it.
    struct Call {
        const char* name;
        json args;
    } calls[] = {
        {"setFbid", json::array()},
        {"setFbid", {"fb-9"}},
        {"setFbid", {""}},
        {"setPustBindtype", {"gcm"}},
        {"setPustBindid", {"bind-1"}},
        {"showPayError", {"declined"}},
        {"fbgetFriendCallBack", {R"([{"id":"1"},{"id":"2"}])"}},
        {"fbgetFriendCallBack", {"{\"not\":\"a list\"}"}},
        {"fbgetFriendCallBack", {"[unfinished"}},
        {"fbshareCallBack", {""}},
    };
    for (const auto& call : calls)
        bridge->postGlobal(call.name, call.args);
    // All the posted calls are handed over here, so everything below looks at their combined
    // result.
    bridge->poll();

    auto& player = Player::instance();
    EXPECT_EQ(player.getFbId(), "fb-9") << "a call without an id changes nothing";
    EXPECT_EQ(player.getBindtype(), "gcm");
    EXPECT_EQ(player.getBindid(), "bind-1");
    // The reason "declined" is not shown to the player; the toast has a fixed text.
    EXPECT_EQ(toasts, std::vector<std::string>{"The purchase failed."});
    // The handler hears of every answer: the proper list arrives as it is, while the object and
    // the broken text each arrive as an empty list. Whoever waits for friends is therefore
    // answered in all three cases.
    EXPECT_EQ(friendLists,
              (std::vector<json>{json::array({{{"id", "1"}}, {{"id", "2"}}}), json::array(), json::array()}));
    // Exactly one request means that only the share callback speaks to the server. Its mark is the
    // share type 3 set before the calls.
    ASSERT_EQ(socket->requests().size(), 1u);
    const auto share = json::parse(socket->requests()[0].text);
    EXPECT_EQ(share["cmd"], "limactive.getfacebooksharerewards");
    EXPECT_EQ(share["params"], (json{{"mark", 3}, {"stu", 2}}));
}

TEST_F(LoginSceneTest, TheStoreLogoutResetsThenAsksForTheStoreLoginAgain) {
    enter();
    // The reset enters "LoginScene" once more. From here the name gives an empty scene, so the
    // return does not build the login screen a second time.
    engine::ClassRegistry::instance().add<engine::Scene>(
        "LoginScene", [](const json&) { return std::make_shared<engine::Scene>(); });
    Player::instance().update({{"uid", 501}});
    bridge->postGlobal("javaLogoutCallBack", json::array());
    bridge->poll();
    EXPECT_TRUE(Player::instance().get("uid").is_null());
    // The models are cleared during the reset, so this mark has to outlast that clearing for the
    // login scene to find it.
    EXPECT_EQ(Misc::instance().getIsPlatChange(), true) << "the mark survives the reset";
    EXPECT_EQ(socket->disconnects(), 1);
}

TEST_F(LoginSceneTest, TheLoginInfoRecordIsHandedOnlyToAndroidsStore) {
    // inGuide is "1" if either value says the player is still being led: tutorial 5 does so with
    // lead 100, and lead 3 does so with tutorial 12. Tutorial 12 with lead 100 gives "0", and so
    // does a player without any tutorial value.
    struct Case {
        Target target;
        json tutorial;
        int lead;
        std::string inGuide;
        bool handedOver;
    } cases[] = {
        {Target::Android, 5, 100, "1", true},      {Target::Android, 12, 100, "0", true},
        {Target::Android, 12, 3, "1", true},       {Target::IPhone, 5, 100, "1", false},
        {Target::Linux, nullptr, 100, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tutorial " << c.tutorial << " lead " << c.lead);
        SetUp();
        GameConfigStore::instance().loadAll();
        PlatformManager::reload(c.target);
        json user = {{"uid", 501}, {"level", 12}, {"logdc", 3}, {"regdt", 1690000000}, {"nickname", "Nemo"}};
        // A null row leaves the field out of the player data altogether instead of storing a null.
        if (!c.tutorial.is_null()) user["tutorial"] = c.tutorial;
        Player::instance().update(user);
        Player::instance().setPidNoPix("store-9");
        Misc::instance().setLeadNextTo(c.lead);
        base().curZoneID = 7;
        base().curZoneServerName = "Harbour 7";
        // The server time is set by hand so that rolelevelTime can be checked as an exact number.
        base().setServerTime(1'700'000'100);

        const LoginUserInfo info = setLoginUserInfo("1");
        const auto values = info.values();
        // The first eight values are plain texts whose order counts: user id, store id, zone
        // number, zone name, level, logdc, the argument passed in and inGuide. extData is parsed
        // instead, so the order of its keys is free.
        const std::vector<std::string> head(values.begin(), values.begin() + 8);
        EXPECT_EQ(head,
                  (std::vector<std::string>{"501", "store-9", "7", "Harbour 7", "12", "3", "1", c.inGuide}));
        EXPECT_EQ(json::parse(info.extData),
                  (json{{"roletime", 1690000000}, {"rolelevelTime", 1700000100}, {"gameUserName", "Nemo"}}));
        // The record is built and returned on every target in the table; only the hand-over to the
        // native side depends on the target.
        ASSERT_EQ(bridge->calls().size(), c.handedOver ? 1u : 0u);
        if (c.handedOver) {
            EXPECT_EQ(bridge->calls()[0].method, "setLoginUserInfo");
            EXPECT_EQ(bridge->calls()[0].args.size(), 9u);
        }
        TearDown();
    }
}

}  // namespace
}  // namespace login_test
