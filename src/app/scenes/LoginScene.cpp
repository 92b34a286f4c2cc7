/*
 * Sets up the screen a player logs in on and the entry points that the phone's native code calls.
 * The constructor registers the native callbacks and loads the login sheets; onEnter then adds the
 * hidden engineering buttons, the background animation, the logo and the login box. The box, the
 * engineering dialog, further callbacks and the friend list's receiver come from outside through
 * the hooks, which must be set before the step that reads them. The tap sequence on the corner
 * buttons switches a stored test environment on and off. The native callbacks are free functions
 * that use no scene object.
 */
#include "app/scenes/LoginScene.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/loginCfg.h"
#include "app/config/resCfg.h"
#include "app/managers/AudioManger.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/NetworkToast.h"
#include "app/network/base.h"
#include "app/platform/LoginUserRecord.h"
#include "app/platform/PlatformManager.h"
#include "app/platform/android/AndroidHelper.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/device/PhoneBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(engine::Scene, LoginScene);

namespace {

constexpr const char* kLoginMusic = "login_bg";
constexpr const char* kTestTitle = "Test";
constexpr int kEntryTitleSize = 30;
constexpr double kLogoHeight = 0.85;
constexpr double kLogoScale = 0.9;
// The share reward's value for a completed Facebook share.
constexpr int kShareDone = 2;

// Functions that other code plugs in. Each may stay empty and is tested before its call.
struct Hooks {
    LoginScene::LoginSceneUiMaker loginSceneUiMaker;
    std::function<void()> debugModelDialogOpener;
    std::function<void(engine::PhoneBridge&)> moreNativeCallbacks;
    std::function<void(const nlohmann::json&)> fbFriendsHandler;
};

// Made on first use, so a setter may run during static initialisation, whatever the order of the
// source files.
Hooks& hooks() {
    static Hooks value;
    return value;
}

std::optional<std::string> argument(const nlohmann::json& args, std::size_t index) {
    return LoginScene::nativeArgument(args, index);
}

bool isAndroid() {
    return PlatformManager::instance().target() == engine::TargetPlatform::Android;
}

// The folder of downloaded updates is named after the package version; only a plain folder name inside
// the writable folder may be deleted.
bool isPlainFolderName(const std::string& name) {
    // "1.2.0" passes; an empty name, "..", "a/b" and "a\b" do not. An empty name or "." would mean
    // the writable folder itself.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// Without a picture the button is an invisible touch area, so its size is set by hand. Passing the
// corner's own anchor keeps the square inside the window: {1, 1} at the top right corner extends
// left and down.
std::shared_ptr<engine::Button> cornerButton(engine::Vec2 anchor, engine::Vec2 at) {
    auto button = engine::Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({LoginScene::kCornerButtonSize, LoginScene::kCornerButtonSize});
    button->setAnchorPoint(anchor);
    button->setPosition(at);
    return button;
}

void setRedTitle(engine::Button& button, const std::string& text) {
    button.setTitleFontSize(kEntryTitleSize);
    // Without the configuration or its red the title keeps the button's own colour; the text is
    // set either way.
    if (!commonCfg::isLoaded())
        engine::log("login scene: no common configuration for the red title");
    else if (auto red = commonCfg::instance().colour("colorRed"))
        button.setTitleColor({red->r, red->g, red->b});
    button.setTitleText(text);
}

}  // namespace

// Read in onEnter, so a maker set later has no effect on a scene that is already shown.
void LoginScene::setLoginSceneUiMaker(LoginSceneUiMaker maker) {
    hooks().loginSceneUiMaker = std::move(maker);
}

void LoginScene::setDebugModelDialogOpener(std::function<void()> opener) {
    hooks().debugModelDialogOpener = std::move(opener);
}

// Read in the constructor, so the registrar must be in place before the scene is made.
void LoginScene::setMoreNativeCallbacks(std::function<void(engine::PhoneBridge&)> registrar) {
    hooks().moreNativeCallbacks = std::move(registrar);
}

std::optional<std::string> LoginScene::nativeArgument(const nlohmann::json& args, std::size_t index) {
    // Gives strings and numbers as text. For ["a", 7, null], index 0 gives "a" and index 1 the
    // text of 7, while index 2 and any index past the end give nothing, as do booleans, lists and
    // objects.
    if (!args.is_array() || index >= args.size()) return std::nullopt;
    const auto& value = args[index];
    if (value.is_string() || value.is_number()) return engine::valueText(value);
    return std::nullopt;
}

void setFbFriendsHandler(std::function<void(const nlohmann::json&)> handler) {
    hooks().fbFriendsHandler = std::move(handler);
}

bool LoginScene::isTestEnvironment() {
    // The environment counts as on when the stored number equals the configured marker. A marker
    // of 0 has to mean off, because a store without the key also gives 0. Changing the marker
    // switches off a mode stored under the old one.
    const long long marker = loginCfg::instance().engineeringMarker();
    return marker != 0 && engine::KeyValueStore::current().getInteger(kTestEnvironmentKey, 0) == marker;
}

LoginScene::LoginScene() {
    registerNativeCallbacks();
    if (resCfg::isLoaded())
        resCfg::instance().addLoginRes();
    else
        engine::log("login scene: no resource catalogue yet; the login sheets are not loaded");
}

void LoginScene::onEnter() {
    AudioManger::instance().justPlayMusic(kLoginMusic, true);
    // The texts for the quit dialog go over in a fixed order: the question, confirm, cancel.
    if (isAndroid())
        AndroidHelper::callDefault("setQuitText",
                                   {getlocal("quitGame"), getlocal("confirm"), getlocal("cancel")});

    buildTestEntry();

    const auto& row = platCfg().running();
    const std::string animationClass = row.text("loginAnimClass");
    // The class name comes from the running platform's row. A name that the registry cannot make
    // costs only the animation; the rest of the screen is still built.
    if (auto animation = engine::ClassRegistry::instance().create<LoginAnimation>(animationClass)) {
        addChild(animation);
        animation->playAction();
        animation->startEffect();
    } else {
        engine::log("login scene: no login background class \"", animationClass, "\"");
    }

    const std::string language = getPlatLanguage();
    // The "jp" edition gets no logo here. The logo member then stays as it was, so the maker below
    // must cope with a null logo.
    if (language != "jp") {
        const auto win = engine::Director::instance().winSize();
        logo = PlatformManager::instance().createSprite("languageRes/" + language + "/" + row.text("logo"));
        logo->setPosition(win.width / 2, win.height * kLogoHeight);
        logo->setScale(kLogoScale);
        addChild(logo, kLogoZOrder);
    }

    if (const auto& maker = hooks().loginSceneUiMaker)
        loginSceneUi = maker(logo);
    else
        engine::log("login scene: no login screen in this build");
    // A maker may return null, which leaves the scene without a login box.
    if (loginSceneUi) addChild(loginSceneUi);
}

// --- The engineering mode's entry

void LoginScene::buildTestEntry() {
    const auto& cfg = loginCfg::instance();
    // Without a sequence there is nothing to tap, and with a marker of 0 the mode could not be
    // told from off. In these cases, and with DEBUG 0, the three buttons are not made.
    if (DEBUG == 0 || cfg.engineeringSequence().empty() || cfg.engineeringMarker() == 0) return;
    const auto win = engine::Director::instance().winSize();

    // The numbers 1 for the top left and 2 for the top right corner are those the engineering
    // sequence is written in. Only the left button gets the red title, since it carries the "Test"
    // mark.
    testEnterButton1 = cornerButton({0, 1}, {0, win.height});
    setRedTitle(*testEnterButton1, "");
    testEnterButton1->addClickEventListener([this](engine::Widget&) { enterTap(1); });
    addChild(testEnterButton1, kEntryZOrder);

    testEnterButton2 = cornerButton({1, 1}, {win.width, win.height});
    testEnterButton2->addClickEventListener([this](engine::Widget&) { enterTap(2); });
    addChild(testEnterButton2, kEntryZOrder);

    deleteUpdateResourceButton = cornerButton({0, 0}, {0, 0});
    setRedTitle(*deleteUpdateResourceButton, getlocal("delete_update_resource"));
    // One button has two actions: a touch that ends normally deletes the updates, and a cancelled
    // one opens the engineering dialog.
    deleteUpdateResourceButton->addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Ended) {
            deleteUpdateResource();
        } else if (type == engine::TouchEventType::Canceled) {
            if (hooks().debugModelDialogOpener)
                hooks().debugModelDialogOpener();
            else
                engine::log("login scene: no engineering dialog in this build");
        }
    });
    addChild(deleteUpdateResourceButton, kEntryZOrder);

    // Must come after all three buttons are made, as showTestMode uses them unchecked. It shows
    // the mode left by an earlier run.
    showTestMode(isTestEnvironment());
}

void LoginScene::showTestMode(bool on) {
    testEnterButton1->setTitleText(on ? kTestTitle : "");
    deleteUpdateResourceButton->setVisible(on);
}

void LoginScene::enterTap(int button) {
    const auto& sequence = loginCfg::instance().engineeringSequence();
    // tapIndex_ is the place of the expected tap, counted from 1. A wrong tap starts over and is
    // not itself taken as a first tap: for 1, 2, 2 the taps 1, 1, 2, 2 fail at the second tap, and
    // the following 2 is wrong again. The size check also stops a read past the end after a
    // completed sequence; the next tap then only resets the place.
    if (tapIndex_ > sequence.size() || sequence[tapIndex_ - 1] != button) {
        tapIndex_ = 1;
        return;
    }
    // For a sequence of three the third right tap moves the place to 4, past the end, and only
    // then does the mode change.
    if (++tapIndex_ <= sequence.size()) return;

    // The new state is worked out before the store is written, since isTestEnvironment reads the
    // same key.
    const bool on = !isTestEnvironment();
    showTestMode(on);
    auto& store = engine::KeyValueStore::current();
    store.setInteger(kTestEnvironmentKey, on ? loginCfg::instance().engineeringMarker() : 0);
    // Written out at once, so the choice outlasts the end of the program.
    store.flush();
}

void LoginScene::deleteUpdateResource() {
    const std::string version = getPlatVersion();
    auto& files = engine::FileUtils::instance();
    // Two checks guard the deletion: the name must be a plain one, and the file layer must place
    // it inside the writable folder. If either fails, nothing is deleted and the stored versions
    // stay.
    auto folder = isPlainFolderName(version) ? files.insideWritable(version) : std::nullopt;
    if (!folder) {
        engine::log("login scene: the package version is no folder name; no updates deleted");
        return;
    }
    // A folder that does not exist is no failure and is not logged.
    if (std::filesystem::exists(*folder) && !files.removePath(*folder))
        engine::log("login scene: the downloaded updates could not be deleted");
    // The stored version entries go back to "0" even when there was no folder to delete.
    auto& store = engine::KeyValueStore::current();
    store.setString("current-version-code", "0");
    store.setString("current-version-svn", "0");
    store.flush();
}

// --- Process-wide functions

void LoginScene::registerNativeCallbacks() {
    // The native side calls these by name, so the strings must stay as they are. Each handler uses
    // only the first argument; a missing or unsuitable one becomes an empty text, except for
    // setLoginUserInfo, which gets "0", and setFbid, which is told that there is none.
    auto& bridge = engine::PhoneBridge::current();
    bridge.setGlobal("setFbid", [](const nlohmann::json& args) { setFbid(argument(args, 0)); });
    bridge.setGlobal("fbgetFriendCallBack",
                     [](const nlohmann::json& args) { fbgetFriendCallBack(argument(args, 0).value_or("")); });
    bridge.setGlobal("fbshareCallBack",
                     [](const nlohmann::json& args) { fbshareCallBack(argument(args, 0).value_or("")); });
    bridge.setGlobal("setLoginUserInfo",
                     [](const nlohmann::json& args) { setLoginUserInfo(argument(args, 0).value_or("0")); });
    bridge.setGlobal("setPustBindtype",
                     [](const nlohmann::json& args) { setPustBindtype(argument(args, 0).value_or("")); });
    bridge.setGlobal("setPustBindid",
                     [](const nlohmann::json& args) { setPustBindid(argument(args, 0).value_or("")); });
    bridge.setGlobal("showPayError",
                     [](const nlohmann::json& args) { showPayError(argument(args, 0).value_or("")); });
    bridge.setGlobal("javaLogoutCallBack", [](const nlohmann::json&) { javaLogoutCallBack(); });
    // The extra callbacks are registered last, after the built-in ones.
    if (const auto& more = hooks().moreNativeCallbacks) more(bridge);
}

void setFbid(const std::optional<std::string>& id) {
    // A missing or empty id leaves the player's present one untouched.
    if (id && !id->empty()) Player::instance().setFbID(*id);
}

void fbgetFriendCallBack(const std::string& friends) {
    // The preset text serves the log when the answer is valid JSON but not a list.
    std::string problem = "not a JSON list";
    auto decoded = engine::decodeJson(friends, &problem);
    nlohmann::json list = nlohmann::json::array();
    if (decoded && decoded->is_array())
        list = std::move(*decoded);
    else
        engine::log("the native friend list is ", problem, "; taken as empty");
    // The receiver is called with an empty list too, so it also learns of an answer that could not
    // be read.
    if (hooks().fbFriendsHandler)
        hooks().fbFriendsHandler(list);
    else
        engine::log("no friend list takes the ", list.size(), " friends of the native side");
}

void fbshareCallBack(const std::string&) {
    // Only a share that the client started has a type to report.
    const int shareType = Misc::instance().getShareType();
    if (shareType <= 0) {
        engine::log("share: a finished share without a started one is not reported");
        return;
    }
    // The native text plays no part: the report consists of the stored share type and the fixed
    // value kShareDone.
    GameRequests::unguarded().getFaceBookShareReward(
        shareType, kShareDone, [](const engine::Reply& reply) { base().checkServerData(reply); });
}

void setPustBindtype(const std::string& type) {
    Player::instance().setBindtype(type);
}

void setPustBindid(const std::string& id) {
    Player::instance().setBindid(id);
}

void showPayError(const std::string&) {
    // The waiting state ends first, then the player sees a general message; the native error text
    // is not used.
    base().cancleWait();
    NetworkToast::show(getlocal("error_pay_fail"));
}

void javaLogoutCallBack() {
    PlatformManager::instance().LoginOutCallBack();
    Misc::instance().setIsPlatChange(true);
}

namespace {
// Registered during static initialisation. A reset of the Game layer drops all hooks together, so
// they have to be set again before the next login scene is made.
const engine::ResetRegistry::Entry kReset{"LoginScene", engine::ResetRegistry::Layer::Game,
                                          [] { hooks() = Hooks{}; }};
}  // namespace
