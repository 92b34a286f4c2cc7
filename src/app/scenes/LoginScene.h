#pragma once
// The scene that hosts the login screen. The start-up loader enters it when loading is done and the
// logout reset enters it again. It plays the login music, hands the texts of the native quit dialog to
// Android, builds the edition's animated login background and logo, adds the login screen, and carries
// the hidden entry to the engineering mode: eight taps on its two invisible top corner buttons in the
// order of the build's settings turn the mode on or off (development and test builds only, DEBUG not 0).
// While the mode is on, a button in the lower left corner deletes the downloaded updates; a touch on it
// that ends outside it opens the engineering dialog.
//
// The module also holds the process-wide functions that the phone's native side and the login road call
// (below); they are registered with the phone bridge when the first login scene is made.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/platform/PlatformHelper.h"
#include "engine/scene/Scene.h"

namespace engine {
class Button;
class PhoneBridge;
class Sprite;
}  // namespace engine

// The edition's animated login background, made by the class name its platform row gives
// (`loginAnimClass`) from the class registry.
class LoginAnimation : public engine::Node {
  public:
    virtual void playAction() = 0;
    virtual void startEffect() = 0;
};

class LoginScene : public engine::Scene {
  public:
    static constexpr const char* kName = "LoginScene";
    // The local integer that holds the engineering-mode marker while the mode is on, else 0.
    static constexpr const char* kTestEnvironmentKey = "test_environment";
    static constexpr double kCornerButtonSize = 100;
    static constexpr int kEntryZOrder = 3;
    static constexpr int kLogoZOrder = 2;

    // Makes the login screen for the logo sprite (none on editions without one).
    using LoginSceneUiMaker =
        std::function<std::shared_ptr<engine::Node>(std::shared_ptr<engine::Sprite> logo)>;

    // The app installs the login screen's maker (`connectLayers`); without one the scene has no screen.
    static void setLoginSceneUiMaker(LoginSceneUiMaker maker);
    // The app installs the engineering dialog's opener (`connectLayers`).
    static void setDebugModelDialogOpener(std::function<void()> opener);
    // The login screens' own process-wide functions, which `registerNativeCallbacks` registers with the
    // bridge too; the app installs them (`connectLayers`).
    static void setMoreNativeCallbacks(std::function<void(engine::PhoneBridge& bridge)> registrar);
    // Registers the process-wide functions below with the phone bridge in force.
    static void registerNativeCallbacks();
    // Argument `index` of a native call as text: a text, or a number in its text; nothing when it is
    // missing or of another kind.
    static std::optional<std::string> nativeArgument(const nlohmann::json& args, std::size_t index);
    // Deletes the downloaded updates: the writable folder named after the package version (only a plain
    // folder name), and "0" under "current-version-code" and "current-version-svn", flushed.
    static void deleteUpdateResource();
    // Whether the engineering mode is on: the stored value is the build's marker.
    static bool isTestEnvironment();

    // Loads the login sprite sheets.
    LoginScene();

    void onEnter() override;

    std::shared_ptr<engine::Node> loginSceneUi;
    std::string server_msg;
    std::shared_ptr<engine::Button> testEnterButton1;
    std::shared_ptr<engine::Button> testEnterButton2;
    std::shared_ptr<engine::Button> deleteUpdateResourceButton;
    std::shared_ptr<engine::Sprite> logo;

    // The place in the access sequence the next tap must match, from 1.
    std::size_t tapIndex() const { return tapIndex_; }

  private:
    void buildTestEntry();
    void enterTap(int button);
    void showTestMode(bool on);

    std::size_t tapIndex_ = 1;
};

// --- Process-wide functions; the native side reaches them by these names.

// Keeps the player's Facebook id; without one nothing changes.
void setFbid(const std::optional<std::string>& id);
// The player's Facebook friends as a JSON list text; a text that is not a list gives an empty list.
void fbgetFriendCallBack(const std::string& friends);
// After a completed Facebook share: reports it under the share type kept when it started; nothing when no
// share was started.
void fbshareCallBack(const std::string& data);
void setPustBindtype(const std::string& type);
void setPustBindid(const std::string& id);
// A failed purchase: the wait layer goes and the toast "error_pay_fail" shows.
void showPayError(const std::string& data);
// Android's store logout or account switch: the logout reset, then the mark that makes the login screen
// repeat the store login.
void javaLogoutCallBack();

// Where the Facebook friend list goes: the friend model and its list dialog install it.
void setFbFriendsHandler(std::function<void(const nlohmann::json& friends)> handler);
