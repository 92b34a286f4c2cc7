/*
 * Builds battle reports as JSON in the shape the server sends and runs a scene made from them on a
 * fake clock. A test composes slot, shot and battle into a reply, hands that text to enter, and
 * then moves time with step, untilStarted or runGame. SetUp has to come first, since it loads the
 * tables and texts and registers the dialog makers that fill `made`.
 */
#include "BattleFixture.h"

#include <cmath>

#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Player.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "support/FreshProcess.h"

namespace battle_test {

// The array holds the grade before the hit points, the other way round from the parameters.
nlohmann::json slot(const std::string& type, double hp, int grade) {
    return nlohmann::json::array({type, grade, hp});
}

nlohmann::json shot(int slot, long long skill, const std::vector<std::array<double, 4>>& hits) {
    auto list = nlohmann::json::array();
    for (const auto& hit : hits)
        list.push_back(nlohmann::json::array({hit[0], hit[1], hit[2], hit[3]}));
    return nlohmann::json::array({slot, skill, list});
}

nlohmann::json quietReport(int steps) {
    auto report = nlohmann::json::array();
    for (int i = 0; i < steps; ++i)
        report.push_back(shot(1, 0, {}));
    return report;
}

std::string reply(const nlohmann::json& battle, const nlohmann::json& extras) {
    nlohmann::json data = extras;
    data["battle"] = battle;
    return nlohmann::json{{"ret", 0}, {"data", data}}.dump();
}

nlohmann::json battle(const nlohmann::json& attinfo, const nlohmann::json& definfo,
                      const nlohmann::json& report, double success) {
    // Works on a copy. A null list has size 0 and turns into an array at the first push_back, so
    // battle({}, {}) gives eight empty slots a side; a list longer than eight stays as it is.
    auto eight = [](nlohmann::json slots) {
        while (slots.size() < 8)
            slots.push_back(nlohmann::json::array());
        return slots;
    };
    return {{"success", success},
            {"report", report},
            {"round", 2},
            {"player", {{{"name", "Attacker"}}, {{"id", 1}}}},
            {"attinfo", eight(attinfo)},
            {"definfo", eight(definfo)},
            {"attSpd", 120},
            {"defSpd", 118}};
}

void BattleTest::SetUp() {
    ScreenTest::SetUp();
    GameConfigStore::instance().loadAll();
    wzCfg().load("en");
    commonCfg::load("en");
    Player::instance().update({{"nickname", "Admiral"}, {"level", 12}});
    auto& registry = engine::ClassRegistry::instance();
    for (const char* name : {"BattleResultDialog", "BattleChallengeLoseDialog", "WorldNpcGetRewardDialog"}) {
        registry.addWith<BaseUi, const nlohmann::json&, BattleScene&>(
            name, [this, name](const nlohmann::json& args, BattleScene& scene) -> std::shared_ptr<BaseUi> {
                // The note keeps a bare pointer to the scene, good only while that scene lives,
                // and the scene gets no dialog back.
                made.push_back({name, args, &scene});
                return nullptr;
            });
    }
}

std::shared_ptr<BattleScene> BattleTest::enter(const std::string& text, const nlohmann::json& param) {
    battleScene = std::make_shared<BattleScene>(text, param);
    engine::Director::instance().replaceScene(battleScene);
    return battleScene;
}

void BattleTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        testing_support::fakes().clock->advance(kFrame);
        engine::Director::instance().mainLoop(kFrame);
    }
}

void BattleTest::untilStarted() {
    // Stops after 600 frames, 10 s of device time, so a fight that hangs fails instead of looping
    // forever.
    for (int i = 0; i < 600 && battleScene->shotReplay().fireIndex == 0; ++i)
        step(1);
    ASSERT_GE(battleScene->shotReplay().fireIndex, 1) << "the fight did not start";
}

void BattleTest::runGame(double seconds) {
    // The time scale shortens the wait: at 1.4, 1.4 s of game time take 60 frames. It is read
    // once, so a change of speed during the run is not followed.
    step(static_cast<int>(std::lround(seconds / (kFrame * engine::Director::instance().timeScale()))));
}

}  // namespace battle_test
