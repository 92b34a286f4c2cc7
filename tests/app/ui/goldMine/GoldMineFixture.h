#pragma once
// The fixture of the gold mine's screens: the main screens' fixture (tables, English texts, the game server
// played through the fake socket), a server clock the test sets, the own mine's record and ore the test
// writes, and a double of the battle entry that notes each fight.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/models/GoldMine.h"
#include "app/models/ModelCenter.h"
#include "app/models/Storage.h"
#include "app/scenes/BattleEntry.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace gold_mine_test {

inline constexpr long long kNow = 1'700'000'000;

inline std::vector<nlohmann::json>& fights() {
    static std::vector<nlohmann::json> entered;
    return entered;
}

class EntryDouble : public BattleEntry {
  public:
    void enterBattle(const std::string&, const nlohmann::json& param) override { fights().push_back(param); }
};

class GoldMineTest : public main_ui_test::MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        base().serverTime = kNow;
        fights().clear();
        engine::ClassRegistry::instance().add<BattleEntry>(
            "BattleEntry", [](const nlohmann::json&) -> std::shared_ptr<BattleEntry> {
                return std::make_shared<EntryDouble>();
            });
        Player::instance().update({{"gem", 500}, {"gold", 1234567}, {"vip", 3}, {"country", 2}});
        setMine(nlohmann::json::object());
    }

    // Level 2, seven tries left with one bought, producing since an hour ago, collectable in 400 s, no
    // cooldown and no protection, unless `changes` say otherwise.
    static void setMine(const nlohmann::json& changes,
                        const nlohmann::json& infoChanges = nlohmann::json::object()) {
        nlohmann::json info = {{"num", 7},
                               {"buyNum", 1},
                               {"st", kNow - 3600},
                               {"totalGoldNum", 0},
                               {"gettime", kNow - 14000},
                               {"atime", kNow - 10}};
        info.update(infoChanges);
        nlohmann::json record = {{"level", 2}, {"uat", kNow - 10}, {"info", info}};
        record.update(changes);
        GoldMine::instance().update(record);
    }
    static void setOre(long long count) {
        Storage::instance().update({{"info", {{GoldMine::kOreItem, count}}}});
    }

    static std::string text(BaseUi& screen, const std::string& label) {
        auto* node = screen.field<engine::Label>(label);
        return node && node->isVisible() ? node->string() : "(hidden)";
    }
    static std::string title(BaseUi& screen, const std::string& button) {
        auto* node = screen.field<engine::Button>(button);
        return node ? node->titleText() : "(none)";
    }
    static bool shown(BaseUi& screen, const std::string& name) {
        auto* node = screen.findField(name);
        return node && node->isVisible();
    }
    static std::string lastToast() {
        auto all = toasts();
        return all.empty() ? std::string() : all.back();
    }
    std::size_t sent() const { return commands().size(); }
};

}  // namespace gold_mine_test
