#pragma once
// The fixture of the login screens: the screens' scene test with the client's edition and English texts,
// the platform manager of a Linux desktop, the fakes of the fresh start (HTTP, socket, settings, secure
// store, phone bridge), the scenes a login enters registered as plain scenes, and helpers that play the
// gate's part. Toasts are read from the shared toast list.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "app/app/MyApp.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/ServerCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/resCfg.h"
#include "app/network/SocketHelper.h"
#include "app/platform/DefaultHttpRequest.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/login/LoginSceneUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "support/FreshProcess.h"
#include "support/ScreenTest.h"
#include "support/TempDir.h"

namespace login_screen_test {

using nlohmann::json;

// A server entry of the list in use: loopback endpoints, `zone` in field 5 and `name` in field 11.
inline std::string entry(long long zone, const std::string& name) {
    return "game.test,7001,chat.test,7002," + std::to_string(zone) +
           ",http://gate.test/,http://stats.test/,0,,," + name;
}

// A list of one open group with the zones given, named "Harbour <zone>".
inline json listOf(const std::vector<long long>& zones) {
    json servers = json::array();
    for (long long zone : zones)
        servers.push_back(entry(zone, "Harbour " + std::to_string(zone)));
    return json::array({{{"openserver", 1}, {"ko", servers}}});
}

// The zones 1 to n.
inline std::vector<long long> zonesUpTo(long long n) {
    std::vector<long long> zones;
    for (long long zone = 1; zone <= n; ++zone)
        zones.push_back(zone);
    return zones;
}

class LoginScreenTest : public testing_support::ScreenTest {
  public:
    void SetUp() override {
        ScreenTest::SetUp();
        writable = std::make_unique<testing_support::TempDir>();
        engine::FileUtils::instance().setWritablePath(writable->path());
        loadBuildConfig();
        commonCfg::load("en");
        resCfg::load("en");
        setHttpGetter([](const std::string& url, HttpAnswer answer) {
            engine::HttpClient::current().get(
                url, [answer = std::move(answer)](const engine::HttpResponse& response) {
                    answer(response.ok, response.body);
                });
        });
        MyApp::create(engine::TargetPlatform::Linux);
        PlatformManager::reload(engine::TargetPlatform::Linux);
        for (const char* name : {"MainScene", "videoLayer"})
            engine::ClassRegistry::instance().add<engine::Scene>(
                name, [](const json&) { return std::make_shared<engine::Scene>(); });
    }

    const testing_support::Fakes& fakes() const { return testing_support::fakes(); }

    std::shared_ptr<LoginSceneUi> showLogin() { return show<LoginSceneUi>(); }

    // The gate answers the oldest waiting request whose address holds `part`.
    void answer(const std::string& part, const std::string& body) {
        ASSERT_TRUE(fakes().http->answer(part, body)) << "nothing asked for " << part;
        deliver();
    }
    void answerList(const json& list) { answer("platId=", list.dump()); }
    void failList() {
        ASSERT_TRUE(fakes().http->answer("platId=", engine::HttpResponse{}));
        deliver();
    }
    // The HTTP and socket answers reach their callbacks, as a frame hands them over.
    void deliver() {
        fakes().http->poll();
        fakes().socket->poll();
        SocketHelper::instance().tick();
    }
    std::vector<std::string> urlsWith(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& url : fakes().http->requestedUrls())
            if (url.find(part) != std::string::npos) found.push_back(url);
        return found;
    }
    // The toasts on screen, oldest first.
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (const auto& toast : CommonDialogTool::tipsList())
            texts.insert(texts.begin(), toast->tipsContent());
        return texts;
    }
    static engine::EditBox& box(LoginSceneUi& screen, const char* name) {
        return *screen.field<engine::EditBox>(name);
    }
    static bool shown(LoginSceneUi& screen, const char* panel) {
        return screen.findField(panel)->isVisible();
    }

    std::unique_ptr<testing_support::TempDir> writable;
};

}  // namespace login_screen_test
