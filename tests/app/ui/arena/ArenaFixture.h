#pragma once
// The fixture of the arena screens' tests: a scene test with the shipped game data tables, the English
// texts and the common configuration, a server clock fixed at a known instant of a UTC day, a mid-game
// player with three ships on the line-up, and the game server's side of the fake socket.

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
#include "app/config/resCfg.h"
#include "app/models/Arena.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"
#include "support/TimeZone.h"

namespace arena_test {

// A player rival with ships in slots 1, 3 and 6 (the sixth of quality 5 at refit level 3).
inline nlohmann::json playerRival(long long rank, const std::string& name = "Kestrel") {
    return nlohmann::json::array({{{"user", {{"nickname", name}, {"level", 31}, {"pic", 3}, {"mygname", ""}}},
                                   {"troops",
                                    {{{"tank", {{"id", "30100"}, {"lv", 30}, {"clv", 0}, {"pos", 1}}}},
                                     {{"tank", {{"id", "10200"}, {"lv", 30}, {"clv", 0}, {"pos", 3}}}},
                                     {{"tank", {{"id", "10100"}, {"lv", 28}, {"clv", 3}, {"pos", 6}}}}}}},
                                  1,
                                  45000,
                                  rank});
}

inline nlohmann::json npcRival(long long number, long long rank) {
    return nlohmann::json::array({number, 2, 45216, rank});
}

class ArenaTest : public testing_support::ScreenTest {
  protected:
    // 21:00:00 UTC of a day.
    static constexpr long long kNow = 1'800'046'800;

    void SetUp() override {
        ScreenTest::SetUp();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        resCfg::load("en");
        loadPictureSizeTable();
        base().setServerTime(kNow);
        fill(nlohmann::json::parse(R"({
          "user": {"uid": 7, "nickname": "Admiral", "level": 40, "gem": 500, "vip": 3},
          "lineup": {"info": [
            {"id": "201", "leader": true}, {}, {"id": "202"}, {"id": "299"}, {}, {}, {}, {}]},
          "tank": {"info": {
            "201": {"tanktype": "10100", "level": 30, "change": 6, "skill": [], "train": [0, 0, 0, 0], "painting": [0]},
            "202": {"tanktype": "11300", "level": 25, "change": 2, "skill": [], "train": [0, 0, 0, 0], "painting": [0]}}}
        })"));
    }

    static void fill(const nlohmann::json& data) { ModelCenter::instance().fill(data); }
    // The arena table and the rival list as a reply brings them.
    static void arena(long long rank, long long fights = 5, long long bought = 0,
                      const nlohmann::json& shop = nlohmann::json::object()) {
        fill({{"arena",
               {{"info",
                 {{"rank", rank}, {"score", 3000}, {"num", fights}, {"bjn", bought}, {"shop", shop}}}}}});
    }
    static void rivals(const nlohmann::json& list, long long freshNum = 1) {
        fill({{"jinjilist", {{"list", list}, {"freshNum", freshNum}}}});
    }
    static std::vector<std::string> toasts() { return testing_support::toastsOldestFirst(); }
    static std::vector<std::string> commands() { return testing_support::sentCommands(); }
    static std::vector<nlohmann::json> sent() { return testing_support::sentRequests(); }
    static void answer(const nlohmann::json& data = nlohmann::json::object(), int ret = 0) {
        testing_support::answerLastRequest(data, ret);
    }

    testing_support::TimeZone zone{"UTC"};
};

}  // namespace arena_test
