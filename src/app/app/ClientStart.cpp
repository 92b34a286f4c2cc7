/*
 * Sets up the client's surroundings and then hands control to the app object. The order carries
 * the meaning: the folders come before the settings store that lives in one of them, the build
 * configuration before the edition that may replace its own, and the edition before the gate.
 * Running the app comes last, when caches, sound and the poll hook are in place.
 */
#include "app/app/ClientStart.h"

#include <memory>

#include "app/app/LayerWiring.h"
#include "app/app/MainLoadingScene.h"
#include "app/app/MyApp.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/managers/EngineAudioDevice.h"
#include "app/platform/DefaultHttpRequest.h"
#include "engine/core/Log.h"
#include "engine/device/PhoneBridge.h"
#include "engine/media/AudioEngine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkPoll.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteStore.h"

void startClient(const ClientStart& start) {
    connectLayers();
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(start.resources);
    files.setWritablePath(start.writable);
    // The path is built from the writable folder set just above. A failed open installs nothing
    // and the start goes on.
    if (auto store = engine::SqliteStore::open(files.writablePath() / "settings.db"))
        engine::KeyValueStore::install(store);
    else
        engine::log("settings cannot be stored in ", files.writablePath().string(),
                    "; they last this run only");

    loadBuildConfig();
    if (!start.platId.empty()) {
        // An edition is taken over only when it has a platform row; otherwise platId keeps its
        // value.
        if (platCfg().row(start.platId))
            platId = start.platId;
        else
            engine::log("the edition ", start.platId, " has no platform row; running ", platId);
    }
    if (!start.gate.empty()) updateUrlByGateUrl(start.gate);

    ResourceCache::install(std::make_shared<EngineResourceCache>());
    // Without sound no engine is installed here, but the audio device below is installed either
    // way.
    if (start.sound) engine::AudioEngine::install(engine::AudioEngine::createDefault());
    AudioDevice::install(std::make_shared<EngineAudioDevice>());
    // Sockets, HTTP and the phone's answers move on the frame loop, after the game's own step.
    engine::Director::instance().addPollHook([](double) {
        engine::pollNetwork();
        engine::PhoneBridge::current().poll();
    });
    setHttpGetter([](const std::string& url, HttpAnswer answer) {
        engine::HttpClient::current().get(url,
                                          [answer = std::move(answer)](const engine::HttpResponse& response) {
                                              answer(response.ok, response.body);
                                          });
    });
    MainLoadingScene::setFastStart(start.fastStart);
    MyApp::instance().run();
}
