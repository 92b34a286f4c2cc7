#pragma once
// The fixture of the oil-field defence screens: the main screens' fixture (tables, English texts, the game
// server played through the fake socket, screens of other areas noted when opened by name), a server clock
// the test sets, a defence record the test writes, and a double of the battle entry that notes each fight.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/models/Expendition.h"
#include "app/models/Player.h"
#include "app/scenes/BattleEntry.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace defense_oil_test {

inline constexpr long long kNow = 1'700'000'000;

inline std::vector<nlohmann::json>& fights() {
    static std::vector<nlohmann::json> entered;
    return entered;
}

class EntryDouble : public BattleEntry {
  public:
    void enterBattle(const std::string&, const nlohmann::json& param) override { fights().push_back(param); }
};

class DefenseOilTest : public main_ui_test::MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        base().serverTime = kNow;
        fights().clear();
        engine::ClassRegistry::instance().add<BattleEntry>(
            "BattleEntry", [](const nlohmann::json&) -> std::shared_ptr<BattleEntry> {
                return std::make_shared<EntryDouble>();
            });
        Player::instance().update({{"uid", 42}, {"level", 60}, {"gem", 500}, {"vip", 0}});
        setDefense(nlohmann::json::object());
    }

    // The defence record: 12 waves cleared, sweeps up to 40, one fight and one free reset used, no sweep
    // running, unless `changes` say otherwise.
    static nlohmann::json defense(const nlohmann::json& changes) {
        nlohmann::json record = {{"st", 0},           {"cdn", 12}, {"edn", 0},   {"maxDefense", 40},
                                 {"challengeNum", 1}, {"bdt", 0},  {"reset", 1}, {"brt", 0}};
        record.update(changes);
        return record;
    }
    static void setDefense(const nlohmann::json& changes) {
        Expendition::instance().update({{"info", {{"defense", defense(changes)}}}});
    }
    // A reply's part that refills the record, as the server sends it.
    static nlohmann::json expedition(const nlohmann::json& changes) {
        return {{"expedition", {{"info", {{"defense", defense(changes)}}}}}};
    }

    static std::string text(BaseUi& screen, const std::string& label) {
        auto* node = screen.field<engine::Label>(label);
        return node && node->isVisible() ? node->string() : "(hidden)";
    }
    static bool shown(BaseUi& screen, const std::string& name) {
        auto* node = screen.findField(name);
        return node && node->isVisible();
    }
    static std::shared_ptr<CommonDialog> box() {
        return std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
    }
};

}  // namespace defense_oil_test
