// The medal screens over 300 medals: a frame of scrolling the inventory's medal list (the rows that come
// into view built, at most one screen of them, each row following the models), and a pick in the upgrade
// dialog's feed grid with its preview (the chosen medals' worth, the level reached and the panel's labels).
// The counters give the rows built and the feed shown.

#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "app/ui/medal/MedalDialog.h"
#include "app/ui/medal/MedalUi.h"
#include "app/ui/medal/MedalUpgradeDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr int kMedals = 300;
constexpr double kFrame = 1.0 / 60;
// Pixels the list moves a frame: a brisk fling, a new row every few frames.
constexpr double kScrollPerFrame = 24;

void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    startBenchGame({.refreshLoop = true});
    auto& director = engine::Director::instance();
    director.replaceScene(std::make_shared<engine::Scene>());
    // Medals of every quality, a tenth of them experience medals; the first six worn by position 1.
    const char* types[] = {"50101", "40101", "30101", "20101", "20201",
                           "30201", "40201", "50201", "10905", "10907"};
    nlohmann::json medals = nlohmann::json::object();
    for (int i = 0; i < kMedals; ++i)
        medals["m" + std::to_string(i)] = {
            {"t", types[i % 10]}, {"lv", 1 + i % 30}, {"clv", i % 11}, {"ep", i % 50}};
    nlohmann::json lineup = nlohmann::json::array();
    lineup.push_back({{"id", "101"}, {"medal", {"m0", "m1", "m2", "m3", "m4", "m5"}}});
    for (int i = 1; i < 8; ++i)
        lineup.push_back(nlohmann::json::object());
    ModelCenter::instance().fill({{"user", {{"uid", 1}, {"level", 80}, {"tutorial", 10}}},
                                  {"lineup", {{"info", lineup}}},
                                  {"tank", {{"info", {{"101", {{"tanktype", "10100"}, {"level", 1}}}}}}},
                                  {"medal", {{"info", medals}}}});
}

template <class T, class... Args>
std::shared_ptr<T> open(Args&&... args) {
    auto dialog = BaseUi::make<T>(std::forward<Args>(args)...);
    dialog->show();
    for (int i = 0; i < 20; ++i)
        engine::Director::instance().mainLoop(kFrame);
    return dialog;
}

void close(const std::shared_ptr<BaseDialog>& dialog) {
    dialog->closeNoLead();
    engine::Director::instance().mainLoop(kFrame);
}

std::size_t builtRows(const BaseUi& page) {
    const auto* cells = page.userFieldAs<FieldPath::Cells>(MedalRows::kCellsField);
    return cells ? cells->size() : 0;
}

void BM_AScrollingFrameOfTheInventory(benchmark::State& state) {
    startGame();
    auto dialog = open<MedalDialog>();
    auto* page = dynamic_cast<MedalUi*>(dialog->currentPage());
    ListView& list = *page->rows().listView();
    std::size_t most = 0;
    for (auto _ : state) {
        const std::size_t before = builtRows(*page);
        const engine::Vec2 at = list.innerContainerPosition();
        if (at.y >= 0)
            list.jumpToBottom();
        else
            list.setInnerContainerPosition({at.x, std::min(at.y + kScrollPerFrame, 0.0)});
        engine::Director::instance().mainLoop(kFrame);
        most = std::max(most, builtRows(*page) - before);
    }
    state.counters["most new rows a frame"] = static_cast<double>(most);
    state.counters["rows built"] = static_cast<double>(builtRows(*page));
    close(dialog);
}
BENCHMARK(BM_AScrollingFrameOfTheInventory);

void BM_APickInTheUpgradeGrid(benchmark::State& state) {
    startGame();
    // A quality-5 medal, so that every unworn medal of quality 3 and below is its feed.
    auto dialog = open<MedalUpgradeDialog>(std::string("m10"));
    const auto& feed = dialog->grid().shownIds();
    std::size_t next = 0;
    for (auto _ : state) {
        dialog->toggle(feed[next]);
        next = (next + 1) % feed.size();
    }
    state.counters["feed shown"] = static_cast<double>(feed.size());
    state.counters["chosen"] = static_cast<double>(dialog->chosenIds().size());
    close(dialog);
}
BENCHMARK(BM_APickInTheUpgradeGrid);

}  // namespace

BENCHMARK_MAIN();
