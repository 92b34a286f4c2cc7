#pragma once
// The fixture of the officer recruitment's tests: a scene test with the game data tables and the English
// texts loaded, a level-55 player holding recruit items, and the game server's side of the fake socket:
// the requests sent, answers to them, and the test server's own recruit replies.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/PictureSizeTable.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/net/FakeSocketService.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace shop_test {

constexpr long long kNow = 1'800'000'000;

class ShopTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        loadPictureSizeTable();
        ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
            std::vector<LocalValue> filled(values.begin(), values.end());
            return filled.empty() ? getlocal(key) : getlocal(key, filled);
        });
        base().setServerTime(kNow);
        socket = testing_support::fakes().socket;
        player(55, {{"1267", 7}, {"1271", 10}, {"1272", 2}}, kNow - 3600, kNow - 3600);
    }

    // The player at `level` holding `items`, its last free recruits of kinds 2 and 3 at `pt2` and `pt3`.
    static void player(long long level, const nlohmann::json& items, long long pt2, long long pt3) {
        ModelCenter::instance().fill(
            {{"user", {{"uid", 7}, {"level", level}, {"gem", 100}, {"tutorial", 10}}},
             {"storage", {{"info", items}}},
             {"officer",
              {{"info", {{"1001", {{"level", 10}, {"change", 2}}}}},
               {"sinfo", {{"pt2", pt2}, {"pt3", pt3}}}}}});
    }

    // The command and params of each request on the wire, in order.
    std::vector<nlohmann::json> sent() const {
        std::vector<nlohmann::json> out;
        for (const auto& value : testing_support::sentRequests())
            out.push_back(
                {{"cmd", value["cmd"]}, {"params", value.value("params", nlohmann::json::object())}});
        return out;
    }
    // Answers the last request with `data` (or refuses it with `ret`), delivered at once.
    void answer(const nlohmann::json& data, int ret = 0) { testing_support::answerLastRequest(data, ret); }
    // The `data` of a reply of the test server's default folder, its times taken as now.
    static nlohmann::json fixture(const std::string& name) {
        std::ifstream in(FLEET_SOURCE_DIR "/res/testserver/default/game/" + name);
        std::stringstream text;
        text << in.rdbuf();
        const std::string filled =
            std::regex_replace(text.str(), std::regex(R"(\$\{now[^}]*\})"), std::to_string(kNow));
        return nlohmann::json::parse(filled)["data"];
    }

    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (const auto& toast : CommonDialogTool::tipsList())
            texts.insert(texts.begin(), toast->tipsContent());
        return texts;
    }
    template <class T>
    static std::shared_ptr<T> top() {
        return std::dynamic_pointer_cast<T>(BaseDialog::topDialog());
    }
    static bool badge(const std::string& key) { return RedPointCenter::instance().get(key); }

    std::shared_ptr<engine::FakeSocketService> socket;
};

}  // namespace shop_test
