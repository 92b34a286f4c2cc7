#pragma once
// The one object through which the client reaches the phone: store-SDK start, store login and logout, the
// login plug-ins, payment, sharing and social calls, push ids, the advertising id, the store review page
// and the WeChat app. Each call goes to the bridge module chosen for the target at `init`: AndroidHelper
// on Android, IosHelper on iPhone and iPad, DefaultHelper everywhere else. DefaultHelper also runs the
// game's own account login on every target (`getDefaultHelper`).
//
// It also owns the logout reset, the device id, the loading screen of start-up and the sprite and image
// factory of every screen, which follows the asset module's name rules (frames of the loaded sheets
// first, files as WebP).
//
// In the development build (DEBUG 2) no store SDK runs: the store login answers at once with the edition
// key, the plug-in list is the edition key alone, a logout resets at once, and payment, sharing (but for a
// log line), the advertising id, the store review page, the WeChat app and the tutorial-end report do
// nothing.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/assets/ResourceCache.h"
#include "app/platform/PlatformHelper.h"
#include "engine/device/DeviceService.h"

class DefaultHelper;

namespace engine {
class ImageView;
class SecureStore;
class Label;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

// What CreateLoadingUi built; each part only when it was asked for.
struct LoadingUi {
    std::shared_ptr<engine::Sprite> bgSprite;
    std::shared_ptr<engine::Label> progressTitle;
    std::shared_ptr<engine::Label> progressLabel;
    // Fills from the left edge to its percentage.
    std::shared_ptr<engine::ProgressTimer> progressBar;
};

// A scene with work of its own to stop before the logout reset disconnects and empties the models: the
// battle scene ends its fight.
class ClearableScene {
  public:
    virtual ~ClearableScene() = default;
    virtual void clear() = 0;
};

// Covers the running scene with a wait screen that takes every touch, for at most `seconds`; nothing
// removes it sooner, but it goes with its scene.
void SetWaitLoading(double seconds);

class PlatformManager {
  public:
    // The name of the wait screen of SetWaitLoading on the scene.
    static constexpr const char* kWaitLoadingName = "waitLoading";
    static constexpr double kLogoutWait = 10;

    // The manager of the run.
    static PlatformManager& instance();
    // Drops the manager and makes a fresh one, initialised for `target`: start-up does this once.
    static PlatformManager& reload(engine::TargetPlatform target = engine::DeviceService::targetPlatform());

    PlatformManager();
    ~PlatformManager();
    PlatformManager(const PlatformManager&) = delete;
    PlatformManager& operator=(const PlatformManager&) = delete;

    // The modules behind the manager, which the app supplies once a process (`connectLayers`): the phone's
    // module of a target (null where the default module answers), and the default module, which runs the
    // game's own account login on every target and is told how to report a logout. Both faces of the
    // default module point at one object.
    struct DefaultModule {
        std::shared_ptr<PlatformHelper> module;
        std::shared_ptr<DefaultHelper> helper;
    };
    struct Modules {
        std::function<std::unique_ptr<PlatformHelper>(engine::TargetPlatform)> phone;
        std::function<DefaultModule(std::function<void()> logout)> account;
        // The phone's secure store of a target (null where the store in force stays: the desktop's).
        std::function<std::shared_ptr<engine::SecureStore>(engine::TargetPlatform)> secrets;
    };
    static void setModules(Modules modules);

    // Chooses the bridge module, the asset module and the secure store for `target`. Without modules from
    // the app, every call of the store and the phone does nothing.
    void init(engine::TargetPlatform target);
    engine::TargetPlatform target() const { return target_; }
    // The target's name as the servers are told it: "linux", "mac", "android" or "ios".
    std::string platformName() const;
    bool hasAssetsHelper() const { return hasAssetsHelper_; }

    // --- Store and phone
    // Starts the store SDK, which names the edition and the package version; on the editions that read
    // the advertising id, it is kept in PlatIdfa.
    void initSdk();
    PlatformHelper& getHelper();
    // The account module; std::logic_error when the app supplied none.
    DefaultHelper& getDefaultHelper();
    void Login(const LoginRequest& request);
    // The store logout, which ends in the logout reset.
    void LoginOut();
    void GetPlatList(PlatformHelper::PlatListCallback callback);
    void GetPushBindId();
    void Share(const ShareRecord& record);
    // Hands a purchase to the store; where none is (the development build, the desktop) it writes one log
    // line with the product instead, never the record.
    void Pay(const PayRecord& record);
    // Whether `Pay` reaches a store: a phone module outside the development build.
    bool payReachesStore() const;
    void playerGuidEnd(const nlohmann::json& record);
    // Nothing where the module cannot ask, and in the development build.
    std::optional<IdfaResult> getIDFA();
    void goAppStoreComment();
    void goWeiXin();
    void setLoginUserInfo(const LoginUserInfo& info);
    void GetMyInfo();
    void Friend();
    void Social();
    void RemoveGuest();

    // The installation's id: made once from a fresh guid and kept in local storage across logouts; the
    // player is given it on every call.
    std::string getDeviceId();

    // The logout reset, in which every way out of a logged-in game ends: a timed wait screen; the
    // battle textures freed; a running battle scene cleared; both sockets closed; the central object
    // cleared, then the models (`ModelCenter::clearForLogout`); the login and start-up pictures freed; the
    // platform table and the server configuration rebuilt from their files (the server list and a
    // replaced gate are lost); then the login scene.
    void LoginOutCallBack();

    // --- Sprites and images, by the asset module's name rules
    // A leading "#" is dropped, then the cached frame of that name, else the file of that name in its
    // WebP form; no name, or no asset module, gives an empty sprite.
    std::shared_ptr<engine::Sprite> createSprite(const std::optional<std::string>& name) const;
    // The cached frame of the name as given (a "#" is kept), else the file in its WebP form.
    std::shared_ptr<engine::ImageView> createImage(const std::optional<std::string>& name) const;
    void loadTextureForSprite(engine::Sprite& sprite, const std::string& name,
                              std::optional<PixelFormat> format = std::nullopt) const;
    void loadTextureForImage(engine::ImageView& image, const std::string& name) const;
    void addSpriteFrames(const std::string& key, const std::optional<std::string>& texturePath = {}) const;
    void addSpriteShaderMask(engine::Sprite& sprite, const std::string& name,
                             const std::optional<std::string>& maskFile = {}) const;
    void addImageShaderMask(engine::ImageView& image, const std::string& name,
                            const std::optional<std::string>& maskFile = {}) const;
    void removeSpriteCach(const std::string& path) const;
    void removeSpriteByPlist(const std::string& key,
                             const std::optional<std::string>& texturePath = {}) const;

    // Builds the loading screen on `node`: with a background, the edition's loading picture scaled to
    // cover the window; with a bar background, the title and percentage labels, the bar background and
    // the bar over it at 0 %.
    LoadingUi CreateLoadingUi(engine::Node& node, const std::optional<std::string>& background,
                              const std::optional<std::string>& barBackground,
                              const std::optional<std::string>& bar) const;

  private:
    engine::TargetPlatform target_ = engine::DeviceService::targetPlatform();
    bool hasAssetsHelper_ = false;
    DefaultModule defaultHelper_;
    // The store's module on a phone; none where DefaultHelper answers.
    std::unique_ptr<PlatformHelper> phoneHelper_;
};
