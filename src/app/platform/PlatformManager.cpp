/*
 * Routes store and phone calls to a bridge module, builds sprites and images from the asset
 * module's answers, and runs the logout reset. The manager lives in one process-wide slot, filled
 * on first use by `instance`; the module factories live in a second, which `init` reads, so
 * `setModules` has to run before the manager is made. `getHelper` prefers the phone's module and
 * falls back to the default one. `LoginOutCallBack` depends on its order: running work is stopped
 * first, then data is emptied, and the login scene comes last.
 */
#include "app/platform/PlatformManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/assets/AssetModule.h"
#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/resCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/device/SecureStore.h"
#include "engine/device/UrlOpener.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/WaitLayer.h"

namespace {

// Empty until `instance` or `reload` fills it, and again after `resetPlatform`. A function-local
// static is built at its first use, so the start-up order of static objects in other files does
// not matter.
std::unique_ptr<PlatformManager>& slot() {
    static std::unique_ptr<PlatformManager> manager;
    return manager;
}

// Kept apart from the manager, so that `reload` can build the next one from the same factories.
PlatformManager::Modules& modules() {
    static PlatformManager::Modules made;
    return made;
}

constexpr const char* kLoadingFont = "Arial";
constexpr int kTitleSize = 48;
constexpr int kPercentSize = 34;
// Heights are shares of the window: in one 640 high, the title stands at y = 96 and the bar and
// its percentage at y = 64.
constexpr double kTitleHeight = 0.15;
constexpr double kBarHeight = 0.1;
constexpr const char* kIdfaEditions = "p11007";
constexpr const char* kBattleScene = "BattleScene";
constexpr const char* kDeviceIdKey = "deviceId";

std::shared_ptr<engine::Label> loadingLabel(const std::string& text, int size, engine::Vec2 at,
                                            double scale) {
    auto label = engine::Label::create(text, kLoadingFont, size);
    label->setPosition(at);
    label->enableShadow({0, 0, 0, 255}, {1, -1}, 2);
    label->setScale(scale);
    return label;
}

// Without a `default`, a compiler that checks enum switches can point out a target added later.
// Until it is listed here it gets false, and the sprite and image methods below then apply no
// picture.
bool targetHasAssetsHelper(engine::TargetPlatform target) {
    switch (target) {
        case engine::TargetPlatform::Linux:
        case engine::TargetPlatform::MacOS:
        case engine::TargetPlatform::Android:
        case engine::TargetPlatform::IPhone:
        case engine::TargetPlatform::IPad:
            return true;
    }
    return false;
}

// The language of the running edition's row; "cn" when it names none.
std::string loadingLanguage() {
    std::string language = platCfg().running().text("language");
    return language.empty() ? "cn" : language;
}

// Exactly 2 counts: with DEBUG at 1 the calls below still go to the modules.
bool development() {
    return DEBUG == 2;
}

// The key of the installation's id in local storage, as the common configuration names it.
std::string deviceIdKey() {
    // Falls back both before the configuration is loaded and when its entry is empty. The key
    // decides which stored id is found, so renaming it makes `getDeviceId` draw a new id on
    // installations that have none under the new name.
    std::string key = commonCfg::isLoaded() ? commonCfg::instance().text("ud_deviceId") : std::string();
    return key.empty() ? kDeviceIdKey : key;
}

// Kind `None` changes nothing: a new sprite stays empty, while one passed to
// `loadTextureForSprite` keeps the picture it had.
void applyPicture(engine::Sprite& sprite, const AssetModule::Picture& picture) {
    switch (picture.kind) {
        case AssetModule::Picture::Kind::Frame:
            sprite.setSpriteFrame(engine::SpriteFrameCache::instance().find(picture.name));
            break;
        case AssetModule::Picture::Kind::File:
            sprite.setTextureFile(picture.name);
            break;
        case AssetModule::Picture::Kind::None:
            break;
    }
}

void applyPicture(engine::ImageView& image, const AssetModule::Picture& picture) {
    switch (picture.kind) {
        case AssetModule::Picture::Kind::Frame:
            image.loadTexture(picture.name, engine::TextureType::Frame);
            break;
        case AssetModule::Picture::Kind::File:
            image.loadTexture(picture.name, engine::TextureType::File);
            break;
        case AssetModule::Picture::Kind::None:
            break;
    }
}

// The resource catalogue's operation, when the catalogue has been loaded.
template <class Operation>
void withResources(const char* what, Operation operation) {
    // A logout can come before the catalogue is loaded; the step is then skipped with a log line
    // and the rest of the reset still runs.
    if (resCfg::isLoaded())
        operation(resCfg::instance());
    else
        engine::log("logout: no resource catalogue yet; ", what, " skipped");
}

}  // namespace

void SetWaitLoading(double seconds) {
    auto scene = engine::Director::instance().runningScene();
    if (!scene) {
        engine::log("no running scene to cover with the wait screen");
        return;
    }
    auto layer = engine::WaitLayer::create();
    layer->setTimeLimit(seconds);
    scene->addChild(layer, Base::kWaitLayerZOrder, PlatformManager::kWaitLoadingName);
}

// A manager made here takes the default target of `reload`, the device's own; to get another
// target, call `reload` with it.
PlatformManager& PlatformManager::instance() {
    if (!slot()) reload();
    return *slot();
}

// The slot is filled before `init` runs, so code reached from `init` that asks for `instance` gets
// this object. Were the slot still empty, `instance` would call `reload` again from inside.
PlatformManager& PlatformManager::reload(engine::TargetPlatform target) {
    slot() = std::make_unique<PlatformManager>();
    slot()->init(target);
    return *slot();
}

PlatformManager::PlatformManager() = default;
PlatformManager::~PlatformManager() = default;

namespace {
// The URL opener of a phone: the platform module in force opens the address.
class PhoneUrlOpener : public engine::UrlOpener {
  public:
    // Looks the manager up on each call, so the installed opener goes on working after `reload`
    // has replaced the manager and its module.
    void openUrl(const std::string& url) override { PlatformManager::instance().getHelper().openUrl(url); }
};
}  // namespace

void PlatformManager::init(engine::TargetPlatform target) {
    target_ = target;
    // The reset is reached through the manager of the run, whichever that is when a logout comes.
    const Modules& made = modules();
    if (made.account) defaultHelper_ = made.account([] { PlatformManager::instance().LoginOutCallBack(); });
    // The plain base class does nothing on each call, so `getHelper` and `LoginOutCallBack` can
    // use the module without a null test. `helper` is not filled in here, and `getDefaultHelper`
    // throws while it is null.
    if (!defaultHelper_.module) defaultHelper_.module = std::make_shared<PlatformHelper>();
    if (made.phone) phoneHelper_ = made.phone(target);
    if (made.secrets)
        if (auto secrets = made.secrets(target)) engine::SecureStore::install(std::move(secrets));
    // On a phone, web addresses open through its module; the desktop keeps the engine's own opener.
    if (phoneHelper_) engine::UrlOpener::install(std::make_shared<PhoneUrlOpener>());
    hasAssetsHelper_ = targetHasAssetsHelper(target);
    // Both sources are functions run when the statistics ask, so they give the user and
    // advertising id of that moment, not those of start-up.
    StatsHelper::setUidSource([] { return base().curUid; });
    // A missing result and one with `ok` false both become nothing, so the id text of a failed
    // request is not passed on.
    StatsHelper::setIdfaSource([]() -> std::optional<std::string> {
        auto idfa = PlatformManager::instance().getIDFA();
        if (!idfa || !idfa->ok) return std::nullopt;
        return idfa->id;
    });
}

// iPhone and iPad share one name. The last return serves a value outside the listed targets.
std::string PlatformManager::platformName() const {
    switch (target_) {
        case engine::TargetPlatform::Linux:
            return "linux";
        case engine::TargetPlatform::MacOS:
            return "mac";
        case engine::TargetPlatform::Android:
            return "android";
        case engine::TargetPlatform::IPhone:
        case engine::TargetPlatform::IPad:
            return "ios";
    }
    return "linux";
}

// --- Store and phone

PlatformHelper& PlatformManager::getHelper() {
    if (phoneHelper_) return *phoneHelper_;
    return *defaultHelper_.module;
}

DefaultHelper& PlatformManager::getDefaultHelper() {
    if (!defaultHelper_.helper) throw std::logic_error("the app has supplied no account module");
    return *defaultHelper_.helper;
}

// Takes effect at the next `init`; a manager already made keeps the modules it was built with.
void PlatformManager::setModules(Modules made) {
    modules() = std::move(made);
}

void PlatformManager::initSdk() {
    if (development()) return;
    // The SDK start comes before the edition test, because it is what takes over the edition key
    // the store reports.
    getHelper().PlatInitSdk();
    // This is a substring test, so a longer key that contains the text passes too. For other keys
    // the advertising id is not asked for here.
    if (getPlatId().find(kIdfaEditions) == std::string::npos) return;
    if (auto idfa = getHelper().getIDFA()) PlatIdfa = idfa->id;
}

// In the development build `callBack` runs before `Login` returns, so the caller must have its own
// state ready before calling.
void PlatformManager::Login(const LoginRequest& request) {
    if (development()) {
        if (request.callBack) request.callBack(getPlatId());
        return;
    }
    getHelper().PlatLogin(request);
}

void PlatformManager::LoginOut() {
    if (development()) {
        LoginOutCallBack();
        return;
    }
    LoginRequest request;
    // The store's answer is ignored: even "error" leads to the reset, so a failed store logout
    // does not keep the player in the game.
    request.callBack = [](const std::string&) { PlatformManager::instance().LoginOutCallBack(); };
    getHelper().PlatLoginOut(request);
}

void PlatformManager::GetPlatList(PlatformHelper::PlatListCallback callback) {
    if (development()) {
        if (callback) callback(true, {getPlatId()});
        return;
    }
    getHelper().GetPlatList(std::move(callback));
}

void PlatformManager::GetPushBindId() {
    getHelper().PlatPushBindId();
}

void PlatformManager::Share(const ShareRecord& record) {
    if (development()) {
        // The desktop's share button still answers, in the log: no post leaves the development build.
        engine::log("share: the development build posts nothing");
        return;
    }
    getHelper().PlatShare(record);
}

void PlatformManager::Pay(const PayRecord& record) {
    if (!payReachesStore()) {
        engine::log("pay: no store on this build; product ", record.Product_Id, " is not handed over");
        return;
    }
    getHelper().PlatPay(record);
}

// The phone pointer is tested because `getHelper` falls back to the default module on the desktop:
// a call would find a module there, but no store.
bool PlatformManager::payReachesStore() const {
    return !development() && phoneHelper_ != nullptr;
}

void PlatformManager::playerGuidEnd(const nlohmann::json& record) {
    if (!development()) getHelper().playerGuidEnd(record);
}

std::optional<IdfaResult> PlatformManager::getIDFA() {
    if (development()) return std::nullopt;
    return getHelper().getIDFA();
}

void PlatformManager::goAppStoreComment() {
    if (!development()) getHelper().goAppStoreComment();
}

void PlatformManager::goWeiXin() {
    if (!development()) getHelper().goWeiXin();
}

// This call and the four after it have no development test; they reach the module in force in
// every build.
void PlatformManager::setLoginUserInfo(const LoginUserInfo& info) {
    getHelper().setLoginUserInfo(info);
}

void PlatformManager::GetMyInfo() {
    getHelper().PlatGetMyInfo();
}

void PlatformManager::Friend() {
    getHelper().PlatFriend();
}

void PlatformManager::Social() {
    getHelper().PlatSocial();
}

void PlatformManager::RemoveGuest() {
    getHelper().PlatRemoveGuest();
}

std::string PlatformManager::getDeviceId() {
    auto& store = engine::KeyValueStore::current();
    const std::string key = deviceIdKey();
    std::string id = store.getString(key);
    if (id.empty()) {
        id = engine::DeviceService::guid();
        store.setString(key, id);
        // Written out at once: an id lost before it reached storage would give the installation a
        // different one at the next start.
        store.flush();
    }
    // Stands outside the `if`, so that a stored id reaches the player as well as a fresh one.
    Player::instance().setDeviceId(id);
    return id;
}

void PlatformManager::LoginOutCallBack() {
    // Shown first, over the scene that is still running, so that touches are held off while its
    // data is taken away beneath it.
    SetWaitLoading(kLogoutWait);
    withResources("the battle textures", [](resCfg& res) { res.clearAfterBattle(); });

    auto& director = engine::Director::instance();
    // Both the scene's name and the cast must fit, else the step is passed over. The fight is
    // stopped here, while the sockets and models it may use are still in place.
    if (director.runningSceneName() == kBattleScene)
        if (auto* battle = dynamic_cast<ClearableScene*>(director.runningScene().get())) battle->clear();

    // A login under way waits on the sockets that close here; it ends with them.
    defaultHelper_.module->abandonLogin();
    SocketHelper::instance().disConnect();
    // The session and the models are emptied after the sockets close; a message of the old session
    // handled later could fill them again.
    base().clear();
    ModelCenter::instance().clearForLogout();

    withResources("the login pictures", [](resCfg& res) {
        res.removeLoadingRes();
        res.clearOtherResInBattle();
        res.cleanLoginAsset();
        res.cleanLoginBigShipAsset();
        res.removeChallengeRes();
    });
    // What was released above is freed as its last holder lets go: nothing is left to collect.

    platCfg().reset();
    serverCfg().reset();
    // Comes last, so that the login scene starts on emptied models and rebuilt tables.
    engine::Director::instance().enterScene("LoginScene");
}

// --- Sprites and images

std::shared_ptr<engine::Sprite> PlatformManager::createSprite(const std::optional<std::string>& name) const {
    auto sprite = std::make_shared<engine::Sprite>();
    if (hasAssetsHelper_) applyPicture(*sprite, AssetModule::current().spritePicture(name));
    return sprite;
}

std::shared_ptr<engine::ImageView> PlatformManager::createImage(
    const std::optional<std::string>& name) const {
    auto image = engine::ImageView::create();
    if (hasAssetsHelper_) applyPicture(*image, AssetModule::current().imagePicture(name));
    return image;
}

// Follows the image rule, not that of `createSprite`: for "#a" it looks for a frame named "#a",
// where `createSprite` looks for "a".
void PlatformManager::loadTextureForSprite(engine::Sprite& sprite, const std::string& name,
                                           std::optional<PixelFormat>) const {
    if (hasAssetsHelper_) applyPicture(sprite, AssetModule::current().imagePicture(name));
}

void PlatformManager::loadTextureForImage(engine::ImageView& image, const std::string& name) const {
    if (hasAssetsHelper_) applyPicture(image, AssetModule::current().imagePicture(name));
}

void PlatformManager::addSpriteFrames(const std::string& key,
                                      const std::optional<std::string>& texturePath) const {
    if (hasAssetsHelper_) AssetModule::current().addSpriteFrames(key, texturePath);
}

void PlatformManager::addSpriteShaderMask(engine::Sprite& sprite, const std::string& name,
                                          const std::optional<std::string>& maskFile) const {
    if (!hasAssetsHelper_) return;
    // With no mask file from the asset module, the sprite is left as it was.
    if (auto file = AssetModule::current().spriteMaskFile(name, maskFile)) sprite.setAlphaMask(*file);
}

void PlatformManager::addImageShaderMask(engine::ImageView& image, const std::string& name,
                                         const std::optional<std::string>& maskFile) const {
    if (!hasAssetsHelper_) return;
    if (auto file = AssetModule::current().imageMaskFile(name, maskFile)) image.setAlphaMask(*file);
}

void PlatformManager::removeSpriteCach(const std::string& path) const {
    if (hasAssetsHelper_) AssetModule::current().removeSprite(path);
}

void PlatformManager::removeSpriteByPlist(const std::string& key,
                                          const std::optional<std::string>& texturePath) const {
    if (hasAssetsHelper_) AssetModule::current().removeSpriteByPlist(key, texturePath);
}

LoadingUi PlatformManager::CreateLoadingUi(engine::Node& node, const std::optional<std::string>& background,
                                           const std::optional<std::string>& barBackground,
                                           const std::optional<std::string>& bar) const {
    LoadingUi ui;
    auto win = engine::Director::instance().winSize();
    // Sizes the labels and the bar as well as the picture, and stays 1 without a background. The
    // larger ratio wins, so no edge of the window is left bare: a 1280 x 720 picture in a 1920 x
    // 1440 window gives max(1.5, 2) = 2, and the resulting 2560 x 1440 overhangs by 320 on the
    // left and right.
    double scale = 1;
    if (background) {
        // The given path only says that a background is wanted; the picture is the edition's own.
        ui.bgSprite = engine::Sprite::create("languageRes/" + loadingLanguage() + "/loadingBg.jpg");
        auto size = ui.bgSprite->contentSize();
        // A picture without a size (a file whose header cannot be read) is shown unscaled.
        if (size.width > 0 && size.height > 0)
            scale = std::max(win.width / size.width, win.height / size.height);
        ui.bgSprite->setPosition(win.width / 2, win.height / 2);
        ui.bgSprite->setScale(scale);
        node.addChild(ui.bgSprite, 0);
    }
    if (barBackground) {
        ui.progressTitle = loadingLabel("", kTitleSize, {win.width / 2, win.height * kTitleHeight}, scale);
        node.addChild(ui.progressTitle, 2);
        ui.progressLabel = loadingLabel("0%", kPercentSize, {win.width / 2, win.height * kBarHeight}, scale);
        node.addChild(ui.progressLabel, 2);

        // Order 1 puts the bar background over the picture at 0 and under the labels at 2, so the
        // percentage stays readable at the same height.
        auto under = createSprite(*barBackground);
        under->setPosition(win.width / 2, win.height * kBarHeight);
        under->setScale(scale);
        node.addChild(under, 1);

        ui.progressBar = engine::ProgressTimer::create(createSprite(bar));
        ui.progressBar->setType(engine::ProgressTimer::Type::Bar);
        // The midpoint at x = 0 and a change rate of 1 across and 0 upwards make the bar grow
        // sideways at full height: at 25 % its left quarter shows.
        ui.progressBar->setMidpoint({0, 0});
        ui.progressBar->setBarChangeRate({1, 0});
        ui.progressBar->setPercentage(0);
        // The bar is a child of its background, so its position is in the background's unscaled
        // size and it inherits the scale. A background of 600 x 40 puts it at (300, 20) whatever
        // `scale` is.
        auto size = under->contentSize();
        ui.progressBar->setPosition(size.width / 2, size.height / 2);
        under->addChild(ui.progressBar, 1);
    }
    return ui;
}

namespace {
// The manager goes first, while the factories behind its modules still exist. Afterwards
// `instance` would build one on the do-nothing module, until `setModules` supplies factories and
// `reload` runs.
void resetPlatform() {
    slot().reset();
    modules() = PlatformManager::Modules{};
}

const engine::ResetRegistry::Entry kReset{"PlatformManager", engine::ResetRegistry::Layer::Game,
                                          resetPlatform};
}  // namespace
