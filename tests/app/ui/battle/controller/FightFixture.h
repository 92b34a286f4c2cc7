#pragma once
// The fixture of the fight starters' tests: a scene test with the shipped tables, the English texts and
// the common configuration loaded, a player with oil, plunder attempts and a campaign record, the game
// server played by the test through the fake socket, a double of the battle entry that notes every fight
// handed to it, the screens opened by name noted instead of shown, and a real battle scene to run as the
// scene that a fight again replays in.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/scenes/BattleEntry.h"
#include "app/scenes/SceneDialogs.h"
#include "app/scenes/battle/BattleScene.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/net/FakeSocketService.h"
#include "engine/scene/Director.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace fight_test {

struct Entered {
    std::string text;
    nlohmann::json param;
};

inline std::vector<Entered>& entered() {
    static std::vector<Entered> fights;
    return fights;
}

class EntryDouble : public BattleEntry {
  public:
    void enterBattle(const std::string& replyText, const nlohmann::json& param) override {
        entered().push_back({replyText, param});
    }
};

using testing_support::NamedDialog;

// A fight account with ships on both sides: `defender` and `attacker` are the first elements of the slots.
inline nlohmann::json battle(const nlohmann::json& defender = nlohmann::json::array({"20100", "10200"}),
                             const nlohmann::json& attacker = nlohmann::json::array({"10100", "10200"})) {
    auto fleet = [](const nlohmann::json& types) {
        auto slots = nlohmann::json::array();
        for (const auto& type : types)
            slots.push_back(nlohmann::json::array({type, 0, 900, nlohmann::json::array({0})}));
        while (slots.size() < 8)
            slots.push_back(nlohmann::json::array());
        return slots;
    };
    return {{"success", 1},
            {"round", 1},
            {"attSpd", 120},
            {"defSpd", 100},
            {"player", {{{"name", "Admiral"}}, {{"name", "Rival"}}}},
            {"definfo", fleet(defender)},
            {"attinfo", fleet(attacker)},
            {"useskill", nlohmann::json::array({1, 11})},
            {"report", nlohmann::json::array({nlohmann::json::array(
                           {1, 1, nlohmann::json::array({nlohmann::json::array({1, 900, 0, 0})})})})},
            {"star", 3}};
}

class FightTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BaseDialog::resetShared();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        socket = testing_support::fakes().socket;
        entered().clear();
        auto& registry = engine::ClassRegistry::instance();
        registry.add<BattleEntry>("BattleEntry", [](const nlohmann::json&) -> std::shared_ptr<BattleEntry> {
            return std::make_shared<EntryDouble>();
        });
        SceneDialogs::install(
            [this](const std::shared_ptr<BaseUi>& dialog) {
                opened.push_back(dialog->className());
                if (auto* named = dynamic_cast<BaseDialog*>(dialog.get())) named->show();
            },
            [] {});
        for (const char* name : {"BuyOilDialog", "RobPieceUseItemDialog", "CountryBattleBattleShowDialog",
                                 "ChallengeSweepRewardDialog", "ChargeDialog"})
            registry.add<BaseUi>(name, [this, name](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                openedArgs.push_back(args);
                return BaseUi::make<NamedDialog>(name);
            });
        ModelCenter::instance().fill(nlohmann::json::parse(R"({
          "user": {"uid": 7, "level": 40, "vip": 3, "oil": 100, "oilst": 4000000000, "rob": 5, "robst": 4000000000, "gem": 500,
                   "tutorial": 10, "nickname": "Admiral"},
          "challenge": {"jmaxid": "100106", "smaxid": "100001",
                        "jinfo": {"100106": [3, 0, 0], "100105": [2, 0, 0], "100201": [0, 4, 0]}, "sinfo": {"100001": [3, 1]},
                        "flags": {"sdcount": 0}}
        })"));
    }
    void TearDown() override {
        BaseDialog::resetShared();
        ScreenTest::TearDown();
    }

    // A dialog of `name` shown on the running scene.
    std::shared_ptr<BaseDialog> openDialog(const std::string& name) {
        auto dialog = BaseUi::make<NamedDialog>(name);
        dialog->show();
        runFrames(1);
        return dialog;
    }

    // A battle scene of a small fight as the running scene.
    std::shared_ptr<BattleScene> runBattle() {
        auto scene = std::make_shared<BattleScene>(reply(battle()),
                                                   nlohmann::json{{"type", "challenge"}, {"bid", "100101"}});
        engine::Director::instance().replaceScene(scene);
        this->scene = scene;
        runFrames(1);
        return scene;
    }

    static std::string reply(const nlohmann::json& fight, nlohmann::json data = nlohmann::json::object()) {
        data["battle"] = fight;
        return nlohmann::json{{"ret", 0}, {"data", data}}.dump();
    }

    // The command and params of the requests sent, in order.
    std::vector<nlohmann::json> sent() const {
        std::vector<nlohmann::json> out;
        for (const auto& request : socket->requests()) {
            const auto record = nlohmann::json::parse(request.text);
            nlohmann::json shown = {{"cmd", record["cmd"]}};
            shown["params"] = record.contains("params") ? record["params"] : nlohmann::json::object();
            out.push_back(shown);
        }
        return out;
    }

    // Answers the last request with `data` (a fight by default) or refuses it with `ret`; the text sent.
    std::string answer(nlohmann::json data = {{"battle", battle()}}, int ret = 0) {
        EXPECT_FALSE(socket->requests().empty()) << "no request to answer";
        if (socket->requests().empty()) return {};
        const auto request = nlohmann::json::parse(socket->requests().back().text);
        nlohmann::json reply = {
            {"ret", ret}, {"data", data}, {"cmd", request["cmd"]}, {"rnum", request["rnum"]}};
        // Spaces after the separators, as a server may write them: the entry gets these bytes, not a dump.
        const std::string text = reply.dump(1);
        socket->reply(text);
        socket->poll();
        SocketHelper::instance().tick();
        return text;
    }

    static std::vector<std::string> toasts() { return testing_support::toastsOldestFirst(); }

    std::shared_ptr<engine::FakeSocketService> socket;
    std::vector<std::string> opened;
    std::vector<nlohmann::json> openedArgs;
};

}  // namespace fight_test
