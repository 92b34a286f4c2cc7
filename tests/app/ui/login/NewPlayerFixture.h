#pragma once
// The fixture of character creation's screens: the screen test with the game data tables, the English
// texts and the resource catalogue loaded, a player without a character (uid 100001, `tutorial` 0) whose
// recommended camp a test sets, the statistics service of zone 7 recorded, and the game server played by
// the test through the fake socket.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/ServerCfg.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/resCfg.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/net/FakeSocketService.h"
#include "engine/scene/Sprite.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace new_player_test {

class NewPlayerTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        resCfg::load("en");
        serverCfg().statsUrl = "https://stats.test/s/";
        base().curZoneID = 7;
        Player::instance().update({{"uid", 100001}, {"level", 1}, {"tutorial", 0}});
        socket = testing_support::fakes().socket;
        // Random names are made of the language's texts, as the client's start wires them.
        ModelServices::setText(
            [](const std::string& key, const std::vector<std::string>&) { return getlocal(key); });
    }

    static void recommend(const nlohmann::json& camp) {
        if (camp.is_null())
            Player::instance().set("randCountry", nlohmann::json());
        else
            Player::instance().set("randCountry", camp);
    }

    // The commands sent to the game server, in order.
    std::vector<std::string> commands() const {
        std::vector<std::string> sent;
        for (const auto& request : socket->requests())
            sent.push_back(request.command);
        return sent;
    }
    std::size_t sentCount(const std::string& command) const {
        std::size_t count = 0;
        for (const auto& request : socket->requests())
            count += request.command == command;
        return count;
    }
    // The `params` of the last request sent.
    nlohmann::json lastParams() const {
        if (socket->requests().empty()) return nullptr;
        return nlohmann::json::parse(socket->requests().back().text)["params"];
    }
    // The game server answers the last request sent: `data` with `ret` 0, or the refusal `ret`.
    void answer(const nlohmann::json& data, int ret = 0) { testing_support::answerLastRequest(data, ret); }
    void answerNameFlag(int flag) { answer({{"nameflag", flag}}); }

    // The tutorial steps reported to the statistics service, in order.
    static std::vector<int> statsSteps() {
        std::vector<int> steps;
        for (const auto& url : testing_support::fakes().http->requestedUrls()) {
            const auto at = url.find("user/tutorial?");
            const auto step = url.find("&step=");
            if (at != std::string::npos && step != std::string::npos)
                steps.push_back(std::stoi(url.substr(step + 6)));
        }
        return steps;
    }
    static std::vector<std::string> toasts() { return testing_support::toastsNewestFirst(); }
    static std::string pictureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite ? sprite->pictureName() : std::string();
    }

    std::shared_ptr<engine::FakeSocketService> socket;
};

}  // namespace new_player_test
