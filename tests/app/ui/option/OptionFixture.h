/*
 * Gives the tests a way to talk to the code from both ends. A tap makes the code send through the
 * fake socket, sent() finds that request by its command, and answer() builds the matching reply
 * and pushes it through SocketHelper. Calls to the platform end in the phone log and opened
 * addresses in the recording opener; the fixture holds both, so a test can read them right after a
 * tap.
 */
#pragma once
// The fixture of the options, announcement, guide and social pages' tests: a scene test with the shipped
// tables and English texts, an edition of fixtures/ (pOption binds accounts and has a support page;
// pOptionNoService has neither; pOptionJp, pOptionCn and pOptionHk are the announcement editions), a
// logged-in player, a phone module that records logins, logouts and bridge calls, and a recording URL
// opener.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PictureSizeTable.h"
#include "app/config/PlatCfg.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/ModelCenter.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/platform/PlatformHelper.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/FakeSocketService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/FreshProcess.h"
#include "support/ScreenTest.h"

namespace option_test {

// Kept apart from the phone because the platform manager gets the phone as a unique_ptr, while the
// tests still need to read the record.
struct PhoneLog {
    std::vector<std::string> logins;  // the plug-in of each login asked for
    int logouts = 0;
};

// Holds the log by reference, so the log must outlive it.
class RecordingPhone : public PlatformHelper {
  public:
    explicit RecordingPhone(PhoneLog& log) : log_(log) {}
    void PlatLogin(const LoginRequest& request) override { log_.logins.push_back(request.plat); }
    void PlatLoginOut(const LoginRequest&) override { ++log_.logouts; }

  private:
    PhoneLog& log_;
};

class OptionTest : public testing_support::ScreenTest {
  protected:
    // A fixed server clock makes results that depend on time repeat from run to run.
    static constexpr long long kNow = 1'800'000'000;

    void SetUp() override {
        // The base class is set up first and torn down last, so this fixture's additions live
        // inside its lifetime.
        ScreenTest::SetUp();
        // The editions lie in this folder, so it has to be added before one is chosen.
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/option/fixtures");
        useEdition("pOption");
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        loadPictureSizeTable();
        socket = testing_support::fakes().socket;
        DEBUG = 1;
        // The factory captures this fixture and hands the phone a reference to its log, so it is
        // only usable while the test runs. The reload below comes after it, so that the recording
        // phone is the one in use.
        PlatformManager::setModules({[this](engine::TargetPlatform) {
                                         return std::unique_ptr<PlatformHelper>(
                                             std::make_unique<RecordingPhone>(phone));
                                     },
                                     nullptr, nullptr});
        PlatformManager::reload(engine::TargetPlatform::Android);
        engine::UrlOpener::install(opener);
        base().setServerTime(kNow);
        base().curZoneID = 7;
        fill({{"user", {{"uid", 1001}, {"nickname", "Ann"}, {"level", 55}, {"gem", 500}}}});
    }
    void TearDown() override {
        // Takes this test's recorder out of the global slot before the base teardown.
        engine::UrlOpener::install(nullptr);
        ScreenTest::TearDown();
    }

    // The id is set before the reset, so the next read of platCfg() finds the new edition; without
    // the reset the earlier one could stay in force.
    static void useEdition(const std::string& key) {
        platId = key;
        platCfg().reset();
    }
    static void fill(const nlohmann::json& data) { ModelCenter::instance().fill(data); }

    std::vector<nlohmann::json> requests() const {
        std::vector<nlohmann::json> sent;
        for (const auto& request : socket->requests())
            sent.push_back(nlohmann::json::parse(request.text));
        return sent;
    }
    // Keeps the order of sending, so back() is the newest request, and gives an empty list when
    // the command was never sent.
    std::vector<nlohmann::json> sent(const std::string& command) const {
        std::vector<nlohmann::json> found;
        for (const auto& request : requests())
            if (request["cmd"] == command) found.push_back(request);
        return found;
    }
    // Answers the last request with `data` (or refuses it with `ret`), delivered at once.
    void answer(const nlohmann::json& data = nlohmann::json::object(), int ret = 0) {
        // A failure here returns from answer() only; the calling test goes on.
        ASSERT_FALSE(socket->requests().empty());
        const auto request = nlohmann::json::parse(socket->requests().back().text);
        // The command and request number are copied from the request, which ties the reply to it.
        nlohmann::json reply = {
            {"ret", ret}, {"data", data}, {"cmd", request["cmd"]}, {"rnum", request["rnum"]}};
        // Queue, hand over, then process, in that order; a test can check the result without
        // running a frame.
        socket->reply(reply.dump());
        socket->poll();
        SocketHelper::instance().tick();
    }
    // The newest toast is at the front of the list; with no toast the result is empty.
    static std::string newestToast() {
        const auto& list = CommonDialogTool::tipsList();
        return list.empty() ? std::string() : list.front()->tipsContent();
    }
    static engine::Button* button(BaseUi& ui, const std::string& name) {
        return ui.field<engine::Button>(name);
    }
    // A missing label gives an empty string.
    static std::string text(BaseUi& ui, const std::string& name) {
        auto* label = ui.field<engine::Label>(name);
        return label ? label->string() : std::string();
    }

    PhoneLog phone;
    std::shared_ptr<engine::RecordingUrlOpener> opener = std::make_shared<engine::RecordingUrlOpener>();
    std::shared_ptr<engine::FakeSocketService> socket;
};

}  // namespace option_test
