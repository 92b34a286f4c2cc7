// The fixed cost of a test of the client against a plain process start (a program that does nothing,
// started and waited for). A client test begins and ends with the fresh start of the process state, and
// sets up before its own work the display and a running scene, the central object with its refresh loops,
// every game data table, the English texts and common configuration, the picture sizes and a shared
// dialog. Measured with the parses of the start before kept, as every test of a program but the first
// finds them, and with every file parsed again, as each start did before parses were kept. The goals are
// printed at the end.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <memory>

#include "BenchRatios.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/config/PictureSizeTable.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/network/base.h"
#include "engine/core/Log.h"
#include "engine/core/ParseCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

extern char** environ;

namespace {

void startClientTest() {
    testing_support::startFresh();
    // What the start says (tables read before the loader binds them) is not what is measured.
    engine::Log::setSink([](const std::string&) {});
    auto& director = engine::Director::instance();
    director.setWinSize({CONFIG_VELMORA_DESIGN_WIDTH, CONFIG_VELMORA_DESIGN_HEIGHT});
    auto scene = std::make_shared<engine::Scene>();
    director.replaceScene(scene);
    base().init();
    base().fastTickInit();
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    ResourceCache::install(std::make_shared<EngineResourceCache>());
    GameConfigStore::instance().loadAll();
    wzCfg().load("en");
    commonCfg::load("en");
    loadPictureSizeTable();
    scene->addChild(BaseUi::make<BaseDialog>(BaseUi::uiPath("commonDialog", "CommonGetRewardDialog")));
    director.mainLoop(1.0 / 60);
    testing_support::startFresh();
}

void BM_ProcessStart(benchmark::State& state) {
    char program[] = "/bin/true";
    char* args[] = {program, nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, program, nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("cannot start /bin/true");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
}
BENCHMARK(BM_ProcessStart)->Unit(benchmark::kMillisecond);

void BM_FreshStart(benchmark::State& state) {
    startClientTest();
    for (auto _ : state)
        startClientTest();
}
BENCHMARK(BM_FreshStart)->Unit(benchmark::kMillisecond);

void BM_FreshStartParsingAgain(benchmark::State& state) {
    for (auto _ : state) {
        engine::ParseCaches::forgetAll();
        startClientTest();
    }
}
BENCHMARK(BM_FreshStartParsingAgain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithGoals(
        argc, argv, {},
        {{"a fresh start parsing again against one with kept parses", "BM_FreshStartParsingAgain",
          "BM_FreshStart", 5}},
        {{"a fresh start of a client test, in plain process starts", "BM_FreshStart", "BM_ProcessStart", 5}});
}
