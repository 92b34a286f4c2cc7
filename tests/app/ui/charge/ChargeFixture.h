#pragma once
// The fixture of the recharge and VIP screens' tests: a scene test with the shipped game data tables, the
// English texts, an edition of fixtures/ (plain English, Japanese, tw and the store-id editions), a player
// of VIP 3 in the middle of the game, the pay switch on, and a phone module that records each purchase
// handed to it (the build counts as one with store SDKs, so the hand-over reaches it).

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
#include "engine/net/FakeSocketService.h"
#include "support/FreshProcess.h"
#include "support/ScreenTest.h"

namespace charge_test {

class RecordingStore : public PlatformHelper {
  public:
    explicit RecordingStore(std::vector<PayRecord>& paid) : paid_(paid) {}
    void PlatPay(const PayRecord& record) override { paid_.push_back(record); }

  private:
    std::vector<PayRecord>& paid_;
};

class ChargeTest : public testing_support::ScreenTest {
  protected:
    static constexpr long long kNow = 1'800'000'000;

    void SetUp() override {
        ScreenTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/charge/fixtures");
        useEdition("pCharge");
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        loadPictureSizeTable();
        socket = testing_support::fakes().socket;
        onDevice(engine::TargetPlatform::IPhone);
        base().setServerTime(kNow);
        base().curZoneID = 7;
        ModelCenter::instance().fill({{"user",
                                       {{"uid", 1001},
                                        {"nickname", "Ann \"Iron\" Lee"},
                                        {"level", 55},
                                        {"gem", 500},
                                        {"vip", 3},
                                        {"buyg", 1200}}},
                                      {"switch", {{"funcPay", 1}}}});
    }

    // A build with store SDKs on `target`, its phone module recording the purchases.
    void onDevice(engine::TargetPlatform target) {
        DEBUG = 1;
        PlatformManager::setModules({[this](engine::TargetPlatform) {
                                         return std::unique_ptr<PlatformHelper>(
                                             std::make_unique<RecordingStore>(paid));
                                     },
                                     nullptr, nullptr});
        PlatformManager::reload(target);
    }
    // The development build on the desktop: no phone module, no store.
    void onDesktop() {
        DEBUG = 2;
        PlatformManager::setModules({nullptr, nullptr, nullptr});
        PlatformManager::reload(engine::TargetPlatform::Linux);
    }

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
    // Answers the last request with `data` (or refuses it with `ret`), delivered at once.
    void answer(const nlohmann::json& data = nlohmann::json::object(), int ret = 0) {
        ASSERT_FALSE(socket->requests().empty());
        const auto request = nlohmann::json::parse(socket->requests().back().text);
        nlohmann::json reply = {
            {"ret", ret}, {"data", data}, {"cmd", request["cmd"]}, {"rnum", request["rnum"]}};
        socket->reply(reply.dump());
        socket->poll();
        SocketHelper::instance().tick();
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (const auto& toast : CommonDialogTool::tipsList())
            texts.insert(texts.begin(), toast->tipsContent());
        return texts;
    }

    std::vector<PayRecord> paid;
    std::shared_ptr<engine::FakeSocketService> socket;
};

}  // namespace charge_test
