#pragma once
// The fixture of the fleet camp's tests: a scene test with the game data tables (and the campaign's stage
// tables of fixtures/), the English texts and the common configuration loaded, a small fleet that the models
// take as from a reply (an edited copy for a case), and the game server's side of the fake socket: the
// requests sent, and answers to them.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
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
#include "app/models/ModelServices.h"
#include "app/network/SocketHelper.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/net/FakeSocketService.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace camp_test {

// Two ships on the line-up (101 the flagship, a quality-5 type at level 10 wearing part 501; 102 a
// quality-3 type at the level cap 30 of a level-30 player), one spare ship of 101's type and one of
// another type off it.
inline nlohmann::json fleet() {
    return nlohmann::json::parse(R"({
      "user": {"uid": 7, "level": 30, "gold": 20000, "gem": 100, "tutorial": 10},
      "switch": {"funRedtank": 1},
      "lineup": {"info": [
        {"id": "101", "leader": true, "parts": ["501", "", "", ""], "fightattr": {"hp": 3100, "ar": 12}},
        {"id": "102", "leader": false, "parts": ["", "", "", ""], "fightattr": {"hp": 2400, "ar": 8}},
        {}, {}, {}, {}, {}, {}]},
      "tank": {"info": {
        "101": {"tanktype": "10100", "level": 10, "change": 0, "skill": [[1, 0], [11, 0], [231, 0]],
                "train": [0, 0, 0, 0], "trainadd": [], "painting": [0]},
        "102": {"tanktype": "11300", "level": 30, "change": 0, "skill": [[1, 0], [11, 0], [231, 0]],
                "train": [0, 0, 0, 0], "trainadd": [], "painting": [0]},
        "103": {"tanktype": "10100", "level": 1, "change": 0, "skill": [[1, 0], [11, 0], [231, 0]],
                "train": [0, 0, 0, 0], "trainadd": [], "painting": [0]},
        "104": {"tanktype": "30100", "level": 4, "change": 2, "skill": [[1, 0], [11, 0], [231, 0]],
                "train": [0, 0, 0, 0], "trainadd": [], "painting": [0]}}},
      "parts": {"info": {"501": {"parttype": "1", "level": 5, "change": 0}}},
      "storage": {"info": {"1010": 1000, "1012": 5, "1013": 100}},
      "paper": {"info": {}, "up1": 0, "up2": 0}
    })");
}

// `fleet()` with parts for the part screens: 101 (attack type 1) wears 501 (type "1", slot 1) and 507 (type
// "4", slot 3); 102 (attack type 1) wears 504 (type "7", quality 4, slot 1). Free: 502 (type "2", slot 1,
// attack type 2), 503 (type "6", slot 1, quality 3, better than 501), 505 (type "3", slot 2, any ship),
// 508 (type "12", slot 1, attack type 2, quality 5). Nothing fits slot 4.
inline nlohmann::json partsFleet() {
    nlohmann::json data = fleet();
    data["lineup"]["info"][0]["parts"] = {"501", "", "507", ""};
    data["lineup"]["info"][1]["parts"] = {"504", "", "", ""};
    data["parts"]["info"] = nlohmann::json::parse(R"({
      "501": {"parttype": "1", "level": 3, "change": 0},
      "502": {"parttype": "2", "level": 1, "change": 0},
      "503": {"parttype": "6", "level": 1, "change": 0},
      "504": {"parttype": "7", "level": 2, "change": 1},
      "505": {"parttype": "3", "level": 1, "change": 0},
      "507": {"parttype": "4", "level": 1, "change": 3},
      "508": {"parttype": "12", "level": 1, "change": 0}})");
    return data;
}

class CampTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/camp/fixtures");
        useEdition("pCamp");
        GameConfigStore::instance().addTable("challengeCfg");
        GameConfigStore::instance().addTable("spechallengeCfg");
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        loadPictureSizeTable();
        // As the start-up loader wires them: ship and part names in the language's texts.
        ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
            std::vector<LocalValue> filled(values.begin(), values.end());
            return filled.empty() ? getlocal(key) : getlocal(key, filled);
        });
        socket = testing_support::fakes().socket;
    }

    // The edition of `key` in the fixtures' edition table ("pCamp" in English, "pJp" in Japanese).
    static void useEdition(const std::string& key) {
        platId = key;
        platCfg().reset();
    }

    // The models take the parts of `data` as from a successful reply.
    static void fill(const nlohmann::json& data) { ModelCenter::instance().fill(data); }

    // The requests on the wire, in order, as the server reads them.
    std::vector<nlohmann::json> requests() const {
        std::vector<nlohmann::json> sent;
        for (const auto& request : socket->requests())
            sent.push_back(nlohmann::json::parse(request.text));
        return sent;
    }
    // The command and params of the last request; null when none was sent.
    nlohmann::json lastRequest() const {
        if (socket->requests().empty()) return nullptr;
        const auto request = nlohmann::json::parse(socket->requests().back().text);
        nlohmann::json shown = {{"cmd", request["cmd"]}};
        if (request.contains("params")) shown["params"] = request["params"];
        return shown;
    }
    // Answers the last request with `data` (or refuses it with `ret`), delivered at once.
    void answer(const nlohmann::json& data = nlohmann::json::object(), int ret = 0) {
        testing_support::answerLastRequest(data, ret);
    }

    // The toasts shown, oldest first.
    static std::vector<std::string> toasts() { return testing_support::toastsOldestFirst(); }

    std::shared_ptr<engine::FakeSocketService> socket;
};

}  // namespace camp_test
