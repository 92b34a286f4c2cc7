// The open chat window with its four tabs built, each over a full buffer of 50 messages: a frame when no
// message came (no row is built), and a frame after one new world message (its row added, the oldest
// dropped). The counters say how many rows the frame added to the world tab.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "app/app/ClassRegistration.h"
#include "app/app/LayerWiring.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "app/ui/chat/ChatDialog.h"
#include "app/ui/chat/ChatPublicChannelUi.h"
#include "app/ui/chat/controller/ChatController.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// Messages written to each channel before the window opens: startGame() makes 50 rounds over four
// channels, 200 messages in all.
constexpr int kBuffer = 50;
// Shared by every message() call and raised before each use, so no two messages carry the same
// send time and later ones always sort as newer.
long long sendTime = 1'700'000'000;

// The sender number also picks the badge values, so rows differ but repeat from run to run. Sender
// 107 gets vip 107 % 13 = 3, pic 1 + 3 = 4 and rank 1 + 11 = 12.
nlohmann::json message(long long channel, long long sender) {
    ++sendTime;
    return {{"type", "chat"},
            {"channel", channel},
            {"sender", sender},
            {"sendername", "Sailor" + std::to_string(sender)},
            {"content",
             {{"message", "[color=ff0000]Convoy[/color] leaves at dawn from the north node, all hands ready"},
              {"vip", sender % 13},
              {"pic", 1 + sender % 8},
              {"rank", 1 + sender % 16},
              {"sendtime", sendTime},
              {"contentType", 1}}}};
}

// The library may call a benchmark function several times while it settles the iteration count.
// The flag keeps the setup to one run, so the chat buffers carry over between calls and
// benchmarks.
void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    startBenchGame({.refreshLoop = true});
    auto& director = engine::Director::instance();
    director.replaceScene(std::make_shared<engine::Scene>());
    // The mygid value is also one of the channel numbers filled below; change the two together.
    ModelCenter::instance().fill({{"user",
                                   {{"uid", 1},
                                    {"nickname", "Nemo"},
                                    {"level", 60},
                                    {"tutorial", 10},
                                    {"country", 2},
                                    {"mygid", 5001}}}});
    for (int i = 0; i < kBuffer; ++i)
        for (long long channel : {1LL, 4LL, 5001LL, 0LL})
            ChatController::instance().addChat(message(channel, 100 + i));
}

// The window on the scene with every tab built and shown once, back on the world tab.
std::shared_ptr<ChatDialog> openWindow() {
    auto window = BaseUi::make<ChatDialog>();
    window->show();
    // The world tab comes last so that it is the one showing when timing starts. Each tab gets
    // three frames while it is current.
    for (const char* tab : {"TabCampButton", "TabAllianceButton", "TabPrivateButton", "TabWorldButton"}) {
        window->tabViewComponent()->switchTab(tab);
        for (int i = 0; i < 3; ++i)
            engine::Director::instance().mainLoop(kFrame);
    }
    return window;
}

// Needs a window from openWindow(), which has already switched to this tab.
ListView& worldList(ChatDialog& window) {
    return *dynamic_cast<ChatPublicChannelUi*>(window.tabViewComponent()->getTab("TabWorldButton"))
                ->listView();
}

void BM_AFrameWithNoNewMessage(benchmark::State& state) {
    startGame();
    auto window = openWindow();
    // Compared by address only. In a full list the row count can stay the same when one row is
    // added and another dropped, but the last cell changes.
    const auto* last = worldList(*window).cells().back().get();
    for (auto _ : state)
        engine::Director::instance().mainLoop(kFrame);
    state.counters["rows added"] = worldList(*window).cells().back().get() == last ? 0 : 1;
    window->closeNoLead();
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_AFrameWithNoNewMessage);

void BM_AFrameWithOneNewMessage(benchmark::State& state) {
    startGame();
    auto window = openWindow();
    std::size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Adding the message stays outside the timing, and the last cell is read after it, so only
        // a row added by the frame itself is counted.
        ChatController::instance().addChat(message(1, 7));
        const auto* last = worldList(*window).cells().back().get();
        state.ResumeTiming();
        engine::Director::instance().mainLoop(kFrame);
        if (worldList(*window).cells().back().get() != last) ++added;
    }
    // Divided by the number of iterations: 200 rows over 200 frames reports 1.
    state.counters["rows added"] =
        benchmark::Counter(static_cast<double>(added), benchmark::Counter::kAvgIterations);
    state.counters["rows kept"] = static_cast<double>(worldList(*window).cells().size());
    window->closeNoLead();
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_AFrameWithOneNewMessage);

}  // namespace

BENCHMARK_MAIN();
