#pragma once
// The fixture of the gate stage list's tests: the main screens' fixture (tables, texts, the fake game
// server, screens opened by name noted) with a double of the battle entry that notes every fight handed
// to it, a player of level 40 with oil and gems, and the campaign record of the default login (gate 1
// cleared up to 100105).

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/lists/ListView.h"
#include "app/models/Challenge.h"
#include "app/models/Player.h"
#include "app/scenes/BattleEntry.h"
#include "app/ui/challenge/ChallengeNewBigChallengeCellUi.h"
#include "app/ui/challenge/ChallengeNewBigChallengeDialog.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

namespace gate_test {

inline std::vector<nlohmann::json>& fights() {
    static std::vector<nlohmann::json> entered;
    return entered;
}

class EntryDouble : public BattleEntry {
  public:
    void enterBattle(const std::string&, const nlohmann::json& param) override { fights().push_back(param); }
};

// The default login's campaign: stars 3, 3, 2, 3, 1 on 100101-100105, 100102 attacked once, 100105 twice.
inline nlohmann::json loginRecord(const std::string& cleared = "100105") {
    return {{"jmaxid", cleared},
            {"smaxid", "100001"},
            {"jinfo",
             {{"100101", {3, 0, 0}},
              {"100102", {3, 1, 0}},
              {"100103", {2, 0, 0}},
              {"100104", {3, 0, 0}},
              {"100105", {1, 2, 0}}}},
            {"sinfo", {{"100001", {3, 1}}}},
            {"flags", {{"sdcount", 2}}}};
}

class GateTest : public main_ui_test::MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        fights().clear();
        engine::ClassRegistry::instance().add<BattleEntry>(
            "BattleEntry", [](const nlohmann::json&) -> std::shared_ptr<BattleEntry> {
                return std::make_shared<EntryDouble>();
            });
        auto& player = Player::instance();
        player.update({{"uid", 42},
                       {"level", 40},
                       {"vip", 3},
                       {"gem", 500},
                       {"tutorial", 10},
                       {"oil", 100},
                       {"oilst", 4000000000LL}});
        Challenge::instance().update(loginRecord());
    }

    std::shared_ptr<ChallengeNewBigChallengeDialog> open(int chapter, int gate) {
        auto dialog = BaseUi::make<ChallengeNewBigChallengeDialog>(chapter, gate);
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // Leaves the scene and enters it again, as a battle over the main scene does.
    void backFromBattle(const std::shared_ptr<ChallengeNewBigChallengeDialog>& dialog) {
        dialog->removeFromParent();
        scene->addChild(dialog, BaseDialog::kDefaultOrder);
        runFrames(2);
    }
    // The stage card at `place` of the gate while it is built, or nullptr.
    static ChallengeNewBigChallengeCellUi* card(ChallengeNewBigChallengeDialog& dialog, int place) {
        if (!dialog.listView()) return nullptr;
        for (const auto& holder : dialog.listView()->cells())
            for (const auto& child : holder->children())
                if (auto* cell = dynamic_cast<ChallengeNewBigChallengeCellUi*>(child.get());
                    cell && cell->id() == place)
                    return cell;
        return nullptr;
    }
    static std::string text(BaseUi& screen, const char* field) {
        auto* label = screen.field<engine::Label>(field);
        return label ? label->string() : "";
    }
    // The model's selected place, 0 for none.
    static int selectedPlace(const ChallengeNewBigChallengeDialog& dialog) {
        for (int place = 1; place <= dialog.checkModel()->size(); ++place)
            if (dialog.checkModel()->isSelected(place)) return place;
        return 0;
    }
};

}  // namespace gate_test
