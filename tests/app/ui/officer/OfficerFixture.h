#pragma once
// The fixture of the officer screens' tests: a scene test with the game data tables and the English texts
// loaded, a player with officers, and the game server's side of the fake socket.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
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
#include "engine/ui/Label.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace officer_test {

constexpr long long kNow = 1'800'000'000;

class OfficerTest : public testing_support::ScreenTest {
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
    }

    // A player at `level` with `gold`, the officers `info` with the pieces `pinfo`, and a line-up whose
    // position 1 is ship "2001" (of type `shipType`), served by `officerOnShip` when given.
    static void player(long long level, double gold, const nlohmann::json& info,
                       const nlohmann::json& pinfo = nlohmann::json::object(),
                       const std::string& officerOnShip = "", const std::string& shipType = "10100") {
        nlohmann::json slot = {{"id", "2001"}, {"leader", true}, {"parts", {"", "", "", ""}}};
        if (!officerOnShip.empty()) slot["officer"] = officerOnShip;
        ModelCenter::instance().fill(
            {{"user", {{"uid", 7}, {"level", level}, {"gold", gold}, {"gem", 100}, {"tutorial", 10}}},
             {"tank", {{"info", {{"2001", {{"tanktype", shipType}, {"level", 10}}}}}}},
             {"lineup", {{"info", nlohmann::json::array({slot, {}, {}, {}, {}, {}, {}, {}})}}},
             {"officer", {{"info", info}, {"pinfo", pinfo}, {"up1", 120}, {"up2", 160}}}});
    }

    std::vector<nlohmann::json> sent() const {
        std::vector<nlohmann::json> out;
        for (const auto& value : testing_support::sentRequests())
            out.push_back(
                {{"cmd", value["cmd"]}, {"params", value.value("params", nlohmann::json::object())}});
        return out;
    }
    // Answers the last request with `data` (or refuses it with `ret`), delivered at once.
    void answer(const nlohmann::json& data, int ret = 0) { testing_support::answerLastRequest(data, ret); }
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (const auto& toast : CommonDialogTool::tipsList())
            texts.insert(texts.begin(), toast->tipsContent());
        return texts;
    }
    static std::string text(BaseUi& screen, const std::string& label) {
        auto* node = screen.field<engine::Label>(label);
        return node ? node->string() : "<none>";
    }
    static bool shown(BaseUi& screen, const std::string& name) {
        auto* node = screen.findField(name);
        return node && node->isVisible();
    }
    static engine::Color4B colour(BaseUi& screen, const std::string& label) {
        auto* node = screen.field<engine::Label>(label);
        return node ? node->textColor() : engine::Color4B{};
    }

    std::shared_ptr<engine::FakeSocketService> socket;
};

}  // namespace officer_test
