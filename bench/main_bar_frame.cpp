// The harbour screen's button bar on a busy account: its per-frame pass (the header's values, the four
// timed entries' rules against the server clock, the ticker), then that pass with the once-a-second one of
// the limited-activity strip open over nine activities. The goals are printed at the end.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "BenchGame.h"
#include "BenchRatios.h"
#include "app/app/ClassRegistration.h"
#include "app/app/LayerWiring.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/config/PictureSizeTable.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/mainUiFeeling/MainUiFeelingTopBtnUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr double kFrame = 1.0 / 40;
constexpr long long kNow = 1'700'000'000;

void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    startBenchGame({.pictureSizes = true, .refreshLoop = true});
}

void fillAccount() {
    base().serverTime = kNow;
    nlohmann::json activities = nlohmann::json::object();
    for (int i = 1; i <= 12; ++i)
        activities["act" + std::to_string(i)] = {
            {"place", 0},  {"seq", i}, {"mshow", i}, {"st", kNow - 60}, {"et", kNow + 3600 * i},
            {"new", i % 2}};
    ModelCenter::instance().fill(
        {{"user",
          {{"level", 60},
           {"nickname", "Bench"},
           {"vip", 5},
           {"warpoint", 987654},
           {"gold", 123456},
           {"gem", 4321},
           {"oil", 80},
           {"oilst", kNow - 100}}},
         {"switch", {{"funCountry", 1}, {"funGcountry", 1}, {"funWBoss", 1}}},
         {"expedition", {{"info", {{"worldnpc", {{"st", kNow + 300}}}}}}},
         {"countrybattle", {{"activest", {kNow + 200, kNow + 86400}}}},
         {"gcountrybattle", {{"activest", {kNow + 400}}}},
         {"gameevent", {{"tomorrow", {{"flag", 0}, {"st", kNow + 100}, {"et", kNow + 90000}}}}},
         {"activity", activities}});
    ChatController::instance().addChat(
        {{"channel", 1},
         {"sender", 10000},
         {"sendername", "System"},
         {"content", {{"message", "The fleet sails at dawn; all captains report."}}}});
}

std::shared_ptr<MainUiFeelingTopBtnUi> bar(std::shared_ptr<engine::Scene>& scene) {
    startGame();
    fillAccount();
    scene = std::make_shared<engine::Scene>();
    auto ui = BaseUi::make<MainUiFeelingTopBtnUi>();
    scene->addChild(ui);
    engine::Director::instance().replaceScene(scene);
    engine::Director::instance().mainLoop(kFrame);
    return ui;
}

// The bar's own passes alone: the per-frame refresh and the once-a-second one with the strip open.
void BM_BarRefresh(benchmark::State& state) {
    std::shared_ptr<engine::Scene> scene;
    auto ui = bar(scene);
    ui->LimActivityButtonClick();
    for (auto _ : state) {
        ui->fastTick(kFrame);
        if (state.range(0) == 1) ui->tick(1);
    }
    engine::Director::reset();
}
BENCHMARK(BM_BarRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithGoals(argc, argv,
                               {{"the bar's per-frame refresh and rules", "BM_BarRefresh/0", 0.05},
                                {"with the once-a-second pass of the open strip", "BM_BarRefresh/1", 0.1}},
                               {});
}
