#pragma once
// The fixture of the world-boss screens: the main screens' fixture (tables, English texts, the game server
// played through the fake socket, the screens of other areas noted when opened by name), a server clock
// the test sets, a boss record the test writes, and a double of the battle entry that notes each fight.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Expendition.h"
#include "app/models/ModelCenter.h"
#include "app/scenes/BattleEntry.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace world_npc_test {

inline constexpr long long kNow = 1'700'000'000;

inline std::vector<nlohmann::json>& fights() {
    static std::vector<nlohmann::json> entered;
    return entered;
}

class EntryDouble : public BattleEntry {
  public:
    void enterBattle(const std::string&, const nlohmann::json& param) override { fights().push_back(param); }
};

class WorldNpcTest : public main_ui_test::MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        base().serverTime = kNow;
        // The run's badge tree exists before any screen, as the app makes it at start-up.
        RedPointCenter::instance();
        fights().clear();
        engine::ClassRegistry::instance().add<BattleEntry>(
            "BattleEntry", [](const nlohmann::json&) -> std::shared_ptr<BattleEntry> {
                return std::make_shared<EntryDouble>();
            });
        Player::instance().update({{"gem", 500}, {"vip", 0}});
        setRecord(nlohmann::json::object());
    }

    // The boss record: the window open from now − 60 to now + 1740 unless `changes` say otherwise.
    static void setRecord(const nlohmann::json& changes) {
        nlohmann::json record = {{"st", kNow - 60},   {"et", kNow + 1740}, {"buff", 1},
                                 {"buybuff", {0, 0}}, {"cd", 0},           {"hp", 150000},
                                 {"maxhp", 200000}};
        record.update(changes);
        Expendition::instance().update({{"info", {{"worldnpc", record}}}});
    }
    // A reply's part that refills the record, as the server sends it.
    static nlohmann::json expedition(const nlohmann::json& record) {
        return {{"expedition", {{"info", {{"worldnpc", record}}}}}};
    }

    static std::string text(BaseUi& screen, const std::string& label) {
        auto* node = screen.field<engine::Label>(label);
        return node && node->isVisible() ? node->string() : "(hidden)";
    }
    static std::string buttonTitle(BaseUi& screen, const std::string& button) {
        auto* node = screen.field<engine::Button>(button);
        return node ? node->titleText() : "(none)";
    }
    // The list that a screen built in the panel `panel`.
    static ListView* listIn(BaseUi& screen, const std::string& panel) {
        if (auto* node = screen.findField(panel))
            for (const auto& child : node->children())
                if (auto* list = dynamic_cast<ListView*>(child.get())) return list;
        return nullptr;
    }
};

}  // namespace world_npc_test
