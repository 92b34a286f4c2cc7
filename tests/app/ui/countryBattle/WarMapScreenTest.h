#pragma once
// The fixture of the war map's screen tests: the shipped tables and texts, a server clock the test sets,
// the camp battle's map filled from a part the test gives, and what went out on the fake socket.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/net/FakeSocketService.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace testing_support {

class WarMapScreenTest : public ScreenTest {
  protected:
    using json = nlohmann::json;

    void SetUp() override {
        ScreenTest::SetUp();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        socket = fakes().socket;
        setClock(now);
        Player::instance().set("country", 2);
        Player::instance().set("nickname", "Mara");
        CountryBattleController::instance().countryType = 1;
    }
    void TearDown() override {
        CountryBattleController::instance().countryType = 1;
        ScreenTest::TearDown();
    }

    // The server clock at `seconds`, whole and sub-second alike.
    void setClock(double seconds) {
        const double whole = std::floor(seconds);
        fakes().clock->set(whole);
        base().setServerTime(static_cast<long long>(whole));
        fakes().clock->set(seconds);
    }
    // The sub-second clock moves on; the whole-second one with it.
    void advance(double seconds) { setClock(fakes().clock->now() + seconds); }

    static void map(const json& part) { ModelCenter::instance().fill({{"countrybattle", part}}); }
    static json troop(const std::string& position, const json& extra = json::object()) {
        json record = {{"position", position}, {"walkt", 0}, {"deatht", 0}, {"attackt", 0}};
        record.update(extra);
        return record;
    }

    static std::vector<json> sent() { return testing_support::sentRequests(); }
    static std::vector<std::string> commands() { return testing_support::sentCommands(); }
    void answer(const json& data = json::object(), int ret = 0) {
        testing_support::answerLastRequest(data, ret);
    }
    static std::vector<std::string> toasts() { return testing_support::toastsOldestFirst(); }

    double now = 2'000'000;
    std::shared_ptr<engine::FakeSocketService> socket;
};

}  // namespace testing_support
