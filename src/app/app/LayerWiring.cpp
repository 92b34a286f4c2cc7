/*
 * Connects layers that do not call each other directly, by handing functions of the upper ones to
 * setters of the lower ones. Most of these functions fetch their shared object only when they are
 * called, so the wiring can run at the very start, before the central object and the tables are
 * made. The helpers at the top choose by target platform: phones get their own modules, secure
 * store and web view, and the desktop gets null or false.
 */
#include "app/app/LayerWiring.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "app/assets/AssetModule.h"
#include "app/config/BuildConfig.h"
#include "app/config/SessionLink.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Activity.h"
#include "app/models/GameEvent.h"
#include "app/models/Misc.h"
#include "app/models/ModelServices.h"
#include "app/network/CatalogueRules.h"
#include "app/network/ChatServerHandlers.h"
#include "app/network/GameRequests.h"
#include "app/network/NetworkToast.h"
#include "app/network/base.h"
#include "app/platform/LoginUserRecord.h"
#include "app/platform/PlatformManager.h"
#include "app/platform/android/AndroidAssetModule.h"
#include "app/platform/android/AndroidHelper.h"
#include "app/platform/default/DefaultHelper.h"
#include "app/platform/ios/IosHelper.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/battle/BattleScene.h"
#include "app/ui/active/social/FirendListDialog.h"
#include "app/ui/alliance/AllianceScreens.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/battle/controller/AttackWavesController.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/ExitBox.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "app/ui/debugModel/DebugModelDialog.h"
#include "app/ui/lead/UserLeadLayer.h"
#include "app/ui/login/LoginSceneUi.h"
#include "app/ui/medal/controller/MedalController.h"
#include "engine/device/SecureStore.h"
#include "engine/ui/WebView.h"

namespace {
// The store's module of a phone target; none for the others.
std::unique_ptr<PlatformHelper> phoneModule(engine::TargetPlatform target) {
    // No default case, so a compiler that checks switches can point out a target added later. The
    // desktop targets break out to the null return.
    switch (target) {
        case engine::TargetPlatform::Android:
            return std::make_unique<AndroidHelper>();
        case engine::TargetPlatform::IPhone:
        case engine::TargetPlatform::IPad:
            return std::make_unique<IosHelper>();
        case engine::TargetPlatform::Linux:
        case engine::TargetPlatform::MacOS:
            break;
    }
    return nullptr;
}

// The phone's keychain or keystore, through the bridge modules' native classes; the desktop keeps the
// store in force.
std::shared_ptr<engine::SecureStore> secureStore(engine::TargetPlatform target) {
    using System = engine::PhoneSecureStore::System;
    // A null result stands for no store of its own, which is the desktop's case.
    switch (target) {
        case engine::TargetPlatform::Android:
            return std::make_shared<engine::PhoneSecureStore>(System::Android, AndroidHelper::DefaultClass);
        case engine::TargetPlatform::IPhone:
        case engine::TargetPlatform::IPad:
            return std::make_shared<engine::PhoneSecureStore>(System::Ios, IosHelper::DefaultClass);
        case engine::TargetPlatform::Linux:
        case engine::TargetPlatform::MacOS:
            break;
    }
    return nullptr;
}

// The phones show web pages in their own view over the page's box, with the scripts' bridges and file
// access off and every link that leaves the page handed to the system browser; elsewhere the web view's
// text stand-in shows them.
engine::WebView::Presenter nativeWebView() {
    // The target is asked at each show and hide, not when the presenter is built, so the wiring
    // does not depend on the platform manager being ready. Both functions keep their own copy of
    // this small function.
    const auto target = [] { return PlatformManager::instance().target(); };
    return {.show =
                [target](const std::string& url, engine::Rect box) {
                    switch (target()) {
                        case engine::TargetPlatform::Android:
                            // Android takes its arguments by position, so the order url, x, y,
                            // width, height is part of the call's contract.
                            return AndroidHelper::callDefault(
                                       "showWebView",
                                       {url, box.origin.x, box.origin.y, box.size.width, box.size.height})
                                .ok;
                        case engine::TargetPlatform::IPhone:
                        case engine::TargetPlatform::IPad:
                            // iOS takes the same values by name, with the limits on scripts, files
                            // and links sent as explicit entries.
                            return IosHelper::callDefault("showWebView", {{"url", url},
                                                                          {"x", box.origin.x},
                                                                          {"y", box.origin.y},
                                                                          {"width", box.size.width},
                                                                          {"height", box.size.height},
                                                                          {"scriptBridges", false},
                                                                          {"fileAccess", false},
                                                                          {"otherLinks", "browser"}})
                                .ok;
                        case engine::TargetPlatform::Linux:
                        case engine::TargetPlatform::MacOS:
                            break;
                    }
                    // False reports that no native view was shown, as a failed phone call does
                    // through `ok`.
                    return false;
                },
            .hide =
                [target] {
                    // The call's result is not used. What is neither Android nor desktop counts as
                    // iOS here, so a new target would take that branch.
                    if (target() == engine::TargetPlatform::Android)
                        AndroidHelper::callDefault("removeWebView", {});
                    else if (target() != engine::TargetPlatform::Linux &&
                             target() != engine::TargetPlatform::MacOS)
                        IosHelper::callDefault("removeWebView");
                }};
}

PlatformManager::DefaultModule accountModule(std::function<void()> logout) {
    // One helper fills both places of the module, so they share a single object and its state,
    // which lives as long as either holds it.
    auto helper = std::make_shared<DefaultHelper>(std::move(logout));
    return {helper, helper};
}
}  // namespace

// Only stores the request; nothing is sent until Activity calls it. The whole reply goes through
// base().checkServerData, the central handling of server data, and not straight to the
// configuration.
void connectActivityConfigRequest() {
    // The reply's configuration block reaches ActivityCfg through the fill.
    Activity::setConfigRequest([] {
        GameRequests::unguarded().getactivecfg(
            [](const engine::Reply& reply) { base().checkServerData(reply); });
    });
}

// Called first in startClient, before folders, settings and edition are set, so nothing added here
// may read them at once; put such reads inside the function that is handed over.
void connectLayers() {
    auto& link = SessionLink::instance();
    // The clock is read from the central object at each call, so the link follows later changes of
    // serverTime. A copy taken here would stand still.
    link.serverTime = [] { return base().serverTime; };
    // The chosen zone travels the other way, from the session link into the central object.
    link.zoneChosen = [](long long zoneId) { base().curZoneID = zoneId; };
    AssetModule::install(std::make_shared<AndroidAssetModule>());
    BaseUi::installNestedScreens();
    BaseDialog::setExitBox(&ExitBox::make);
    // The campaign's close offers the next-day gift from the event block.
    BaseDialog::setTomorrowDataSource([] { return GameEvent::instance().getTomorrowData(); });
    // The three functions are matched by position: phone module, account module, secure store.
    // Only their addresses are passed, so no module is made by this line.
    PlatformManager::setModules({&phoneModule, &accountModule, &secureStore});
    BaseDialog::setQuitDialog([] { AndroidHelper::callDefault("showMessage", {}); });
    DefaultHelper::setRedPointSetter(
        [](const std::string& key, bool on) { RedPointCenter::instance().set(key, on); });
    // An absent delay sets the point at once, while a delay of 0 still goes through setValueDelay,
    // because the test is for presence and not for the value.
    ModelServices::setRedPoint([](const std::string& key, bool on, std::optional<double> delay) {
        if (delay)
            RedPointCenter::instance().setValueDelay(key, on, *delay);
        else
            RedPointCenter::instance().set(key, on);
    });
    ModelServices::setUserReport([](const std::string& logType) { setLoginUserInfo(logType); });
    connectActivityConfigRequest();
    // The step is read anew at each call, so the rules see the guide's progress as it stands then.
    CatalogueRules::setPendingStepReader([] { return Misc::instance().getLeadData(); });
    // One toast for the whole client: the network layer's refusals and the models' gates show as the
    // shared dialogs' toasts.
    NetworkToast::setPresenter([](const std::string& text) { CommonDialogTool::tips(text); });
    // The models' tips end in the same function as the network's toasts above, so a change to
    // CommonDialogTool::tips shows in both.
    ModelServices::setTips([](const std::string& text) { CommonDialogTool::tips(text); });
    ModelServices::setWarPointTips([](double change) { CommonDialogTool::warPointTips(change); });
    AllianceScreens::connect();
    MedalController::connect();
    // The braces build the chat store from a single function, which passes each message on to the
    // chat controller.
    setChatStore(
        {[](const nlohmann::json& message) { ChatController::instance().chatMsgFromServer(message); }});
    CountryBattleController::installChatHook();
    setFbFriendsHandler(&FirendListDialog::fbFriendsArrived);
    engine::WebView::installPresenter(nativeWebView());
    // The scene gets a maker and not a finished screen, so the login layout is built only when the
    // scene asks for it.
    LoginScene::setLoginSceneUiMaker(&LoginSceneUi::create);
    LoginScene::setMoreNativeCallbacks(&registerLoginCallbacks);
    // The engineering mode, with its lookup of any account's name, is for development and test builds.
    LoginScene::setDebugModelDialogOpener([] {
        // The test sits inside the opener: with DEBUG at 0 the opener is still set, and calling it
        // does nothing.
        if (DEBUG != 0) BaseUi::make<DebugModelDialog>()->show();
    });
    // The guide count comes from a table that a start-up step loads later, so it is asked for at
    // call time and not stored here. The cast fits it to the reader's int.
    CatalogueRules::setLastCompulsoryStepReader(
        [] { return static_cast<int>(userLeaderCfg::compulsoryGuideCount()); });
    // The links are matched by position: start the attack wave, dispose of the challenge
    // controller, dispose of the wave controller. The last two have the same shape, so swapping
    // them would still compile.
    BattleScene::setControllerLinks({[] { attackWaveController().attackWave(); },
                                     [] { attackChallengeController().dispose(); },
                                     [] { attackWaveController().dispose(); }});
    // A dialog closed or a tab switched moves the guide of the running scene's overlay on.
    setNextUserLeadHandler(&UserLeadLayer::setNextUserLeadOnRunningScene);
}
