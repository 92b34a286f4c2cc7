// A fight in the battle scene (app/scenes/battle/BattleScene) from a fight command's reply: the fleets
// placed, the report replayed, and the result dialog the reply's figures fill (stars, stage, rewards,
// experience).
//
// Properties beyond not crashing:
// - the fight reaches its result: one win or lose dialog shows within the time its steps can take,
//   whatever the report holds (no steps at all, a star of 1e19, a stage id that is no number);
// - the result shows once: no second result dialog follows while the scene runs on.

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Player.h"
#include "app/scenes/battle/BattleReport.h"
#include "app/scenes/battle/BattleScene.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr std::size_t kMostSteps = 24;
constexpr double kFrame = 1.0 / 20;

int resultDialogs() {
    int shown = 0;
    for (const auto& dialog : BaseDialog::showingDialog()) {
        const std::string name = dialog->className();
        shown += name == "BattleResultDialog" || name == "BattleChallengeLoseDialog";
    }
    return shown;
}

void run(std::string_view input) {
    static const bool loaded = [] {
        wzCfg().load("en");
        commonCfg::load("en");
        Player::instance().update({{"nickname", "Admiral"}, {"level", 12}});
        return true;
    }();
    (void)loaded;
    auto reply = engine::decodeJson(fuzz::withTimes(input));
    if (!reply || !reply->is_object()) return;
    // Long reports are cut, so that an input replays in bounded time.
    if (auto data = reply->find("data"); data != reply->end() && data->is_object())
        if (auto battle = data->find("battle"); battle != data->end() && battle->is_object())
            if (auto steps = battle->find("report");
                steps != battle->end() && steps->is_array() && steps->size() > kMostSteps)
                steps->erase(steps->begin() + kMostSteps, steps->end());
    const std::string text = reply->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::size_t count = BattleReport::read(text).report.size();
    auto& director = engine::Director::instance();
    director.replaceScene(
        std::make_shared<BattleScene>(text, nlohmann::json{{"type", "challenge"}, {"bid", "100101"}}));
    // The opening of the scene, each step's two counted ticks of three fire ticks, the end and the result.
    const double bound = 30 + static_cast<double>(count + 2) * 2 * 3 * 0.3 + 10;
    double time = 0;
    for (; time < bound && resultDialogs() == 0; time += kFrame)
        director.mainLoop(kFrame);
    fuzz::require(resultDialogs() == 1, "the fight reaches its result");
    for (int frame = 0; frame < 100; ++frame)
        director.mainLoop(kFrame);
    fuzz::require(resultDialogs() == 1, "the result shows once");
    BaseDialog::closeAllDialog();
    director.replaceScene(std::make_shared<engine::Scene>());
    director.mainLoop(kFrame);
}

const fuzz::Targets::Registration registration{
    {"battle_scene",
     {"res/testserver/**/challenge.attacknpc.json", "res/testserver/**/challenge.attacknpc/*.json"},
     run}};

}  // namespace
