#pragma once
// The fixture of the battle scene and its units: the screen-test fixture with the game data tables, the
// English texts and the common configuration loaded, a player to fight as, and helpers that write battle
// reports, enter a BattleScene as the running scene and step it in frames of 1/60 s, the device clock
// moving with them. Stand-ins of the result dialogs and the boss reward box note how the scene made them.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scenes/battle/BattleScene.h"
#include "support/ScreenTest.h"

namespace battle_test {

// A fleet slot: ship type, refit grade and hit points at the start.
nlohmann::json slot(const std::string& type, double hp, int grade = 0);
// A report step: the shooter's slot, the skill and its hits, each {slot, damage, critical, hit points left}.
nlohmann::json shot(int slot, long long skill, const std::vector<std::array<double, 4>>& hits);
// A report of `steps` shots that hit nothing: the fight goes on (a used-up report ends it) while a test
// plays its effects by hand.
nlohmann::json quietReport(int steps = 200);
// A reply of a fight command carrying `battle`, and `data` extras beside it.
std::string reply(const nlohmann::json& battle, const nlohmann::json& extras = nlohmann::json::object());
// A fight of eight slots a side from the slots given (missing ones empty).
nlohmann::json battle(const nlohmann::json& attinfo, const nlohmann::json& definfo,
                      const nlohmann::json& report = nlohmann::json::array(), double success = 1);

struct MadeDialog {
    std::string name;
    nlohmann::json args;
    BattleScene* scene;
};

class BattleTest : public testing_support::ScreenTest {
  protected:
    static constexpr int kDefender = 1;
    static constexpr int kAttacker = 2;

    void SetUp() override;

    // Enters a BattleScene of the reply text and param as the running scene.
    std::shared_ptr<BattleScene> enter(const std::string& text, const nlohmann::json& param);
    // Frames of 1/60 s with the device clock moving along.
    void step(int frames);
    // Runs until the zoom has ended and the firing has begun (its first tick has run).
    void untilStarted();
    // Seconds of game time, in frames, from now.
    void runGame(double seconds);

    std::shared_ptr<BattleScene> battleScene;
    std::vector<MadeDialog> made;
};

}  // namespace battle_test
