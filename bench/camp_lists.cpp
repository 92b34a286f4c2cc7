// The ship selection over a fleet of 300 ships off the line-up: opening it (the list's 301 holders, and
// the rows of one screen built once the list runs), a frame of scrolling (the rows that come into view
// built, at most one screen of them), and a still frame of the dialog (one compare of the fleet order's
// generation, no rebuild). The part selection over 300 parts that all fit its slot: opening it (one pass
// over the parts, 301 holders, one screen of rows) and a frame of scrolling. The parts inventory over the
// same 300 parts: opening it on its parts page and a frame of scrolling that page. The shipyard's storage
// over 500 ships: opening it (500 holders, one screen of rows and the one beyond), a frame of scrolling (at
// most one more row) and a still frame, in which only the rows built refresh. The counters give the rows
// built.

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
#include "app/core/ui/lists/ListViewCell.h"
#include "app/core/ui/lists/UIListView.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "app/ui/camp/CampPartSelectDialog.h"
#include "app/ui/camp/CampTankSelectDialog.h"
#include "app/ui/paper/PaperSkillUi.h"
#include "app/ui/paper/PaperStorageNewCellUi.h"
#include "app/ui/parts/PartsDialog.h"
#include "app/ui/parts/PartsListPage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr int kShips = 300;
constexpr int kParts = 300;
constexpr int kStorageShips = 500;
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
    nlohmann::json ships = nlohmann::json::object();
    const char* types[] = {"10100", "10200", "11300", "30600", "12400"};
    for (int i = 0; i < kShips; ++i)
        ships[std::to_string(1000 + i)] = {
            {"tanktype", types[i % 5]}, {"level", 1 + i % 60}, {"change", i % 4}, {"painting", {0}}};
    nlohmann::json lineup = nlohmann::json::array();
    for (int i = 0; i < 8; ++i)
        lineup.push_back(nlohmann::json::object());
    // Slot-1 parts for ships of attack type 1, of three qualities.
    nlohmann::json parts = nlohmann::json::object();
    const char* partTypes[] = {"1", "6", "7"};
    for (int i = 0; i < kParts; ++i)
        parts[std::to_string(5000 + i)] = {
            {"parttype", partTypes[i % 3]}, {"level", 1 + i % 40}, {"change", i % 4}};
    ModelCenter::instance().fill({{"user", {{"uid", 1}, {"level", 60}, {"tutorial", 10}}},
                                  {"lineup", {{"info", lineup}}},
                                  {"tank", {{"info", ships}}},
                                  {"parts", {{"info", parts}}}});
}

// The selection on the scene with its list running and its first screen of rows built.
std::shared_ptr<CampTankSelectDialog> openSelection() {
    auto dialog = BaseUi::make<CampTankSelectDialog>([](const std::string&) {});
    dialog->show();
    for (int i = 0; i < 20; ++i)
        engine::Director::instance().mainLoop(kFrame);
    return dialog;
}

std::shared_ptr<CampPartSelectDialog> openPartSelection() {
    auto dialog =
        BaseUi::make<CampPartSelectDialog>(nlohmann::json(1), 1, std::nullopt, [](const std::string&) {});
    dialog->show();
    for (int i = 0; i < 20; ++i)
        engine::Director::instance().mainLoop(kFrame);
    return dialog;
}

std::shared_ptr<PartsDialog> openInventory() {
    auto dialog = BaseUi::make<PartsDialog>();
    dialog->show();
    for (int i = 0; i < 20; ++i)
        engine::Director::instance().mainLoop(kFrame);
    return dialog;
}

std::size_t builtRows(const PartsListPage& page) {
    const auto* cells = page.userFieldAs<FieldPath::Cells>(PartsListPage::kCellsField);
    return cells ? cells->size() : 0;
}

// One frame of a brisk fling down the list, back to the top from the bottom.
void scrollAFrame(ListView& list) {
    const engine::Vec2 at = list.innerContainerPosition();
    if (at.y >= 0)
        list.jumpToBottom();
    else
        list.setInnerContainerPosition({at.x, std::min(at.y + kScrollPerFrame, 0.0)});
    engine::Director::instance().mainLoop(kFrame);
}

void close(const std::shared_ptr<BaseDialog>& dialog) {
    dialog->closeNoLead();
    engine::Director::instance().mainLoop(kFrame);
}

void BM_OpenTheSelection(benchmark::State& state) {
    startGame();
    std::size_t rows = 0, holders = 0;
    for (auto _ : state) {
        auto dialog = openSelection();
        rows = dialog->tankCells().size();
        holders = dialog->listView()->cells().size();
        state.PauseTiming();
        close(dialog);
        state.ResumeTiming();
    }
    state.counters["rows built"] = static_cast<double>(rows);
    state.counters["holders"] = static_cast<double>(holders);
}
BENCHMARK(BM_OpenTheSelection)->Unit(benchmark::kMillisecond);

void BM_AScrollingFrame(benchmark::State& state) {
    startGame();
    auto dialog = openSelection();
    ListView& list = *dialog->listView();
    std::size_t most = 0;
    for (auto _ : state) {
        const std::size_t before = dialog->tankCells().size();
        scrollAFrame(list);
        most = std::max(most, dialog->tankCells().size() - before);
    }
    state.counters["most new rows a frame"] = static_cast<double>(most);
    state.counters["a screen of rows"] = static_cast<double>(list.aScreenCellCount());
    close(dialog);
}
BENCHMARK(BM_AScrollingFrame);

void BM_AStillFrameOfTheDialog(benchmark::State& state) {
    startGame();
    auto dialog = openSelection();
    const auto* first = dialog->listView()->cells().front().get();
    for (auto _ : state)
        dialog->fastTick(kFrame);
    state.counters["rebuilt"] = dialog->listView()->cells().front().get() == first ? 0 : 1;
    close(dialog);
}
BENCHMARK(BM_AStillFrameOfTheDialog);

void BM_OpenThePartSelection(benchmark::State& state) {
    startGame();
    std::size_t rows = 0, holders = 0;
    for (auto _ : state) {
        auto dialog = openPartSelection();
        rows = dialog->allCells().size();
        holders = dialog->listView()->cells().size();
        state.PauseTiming();
        close(dialog);
        state.ResumeTiming();
    }
    state.counters["rows built"] = static_cast<double>(rows);
    state.counters["holders"] = static_cast<double>(holders);
}
BENCHMARK(BM_OpenThePartSelection)->Unit(benchmark::kMillisecond);

void BM_APartScrollingFrame(benchmark::State& state) {
    startGame();
    auto dialog = openPartSelection();
    ListView& list = *dialog->listView();
    std::size_t most = 0;
    for (auto _ : state) {
        const std::size_t before = dialog->allCells().size();
        scrollAFrame(list);
        most = std::max(most, dialog->allCells().size() - before);
    }
    state.counters["most new rows a frame"] = static_cast<double>(most);
    state.counters["a screen of rows"] = static_cast<double>(list.aScreenCellCount());
    close(dialog);
}
BENCHMARK(BM_APartScrollingFrame);

void BM_OpenTheInventory(benchmark::State& state) {
    startGame();
    std::size_t rows = 0, holders = 0;
    for (auto _ : state) {
        auto dialog = openInventory();
        rows = builtRows(*dialog->currentPage());
        holders = dialog->currentPage()->listView()->cells().size();
        state.PauseTiming();
        close(dialog);
        state.ResumeTiming();
    }
    state.counters["rows built"] = static_cast<double>(rows);
    state.counters["holders"] = static_cast<double>(holders);
}
BENCHMARK(BM_OpenTheInventory)->Unit(benchmark::kMillisecond);

void BM_AnInventoryScrollingFrame(benchmark::State& state) {
    startGame();
    auto dialog = openInventory();
    PartsListPage& page = *dialog->currentPage();
    ListView& list = *page.listView();
    std::size_t most = 0;
    for (auto _ : state) {
        const std::size_t before = builtRows(page);
        scrollAFrame(list);
        most = std::max(most, builtRows(page) - before);
    }
    state.counters["most new rows a frame"] = static_cast<double>(most);
    state.counters["a screen of rows"] = static_cast<double>(list.aScreenCellCount());
    close(dialog);
}
BENCHMARK(BM_AnInventoryScrollingFrame);

// The storage's fleet: 500 ships, none on the line-up. Filled by the storage benchmarks, which run last.
void fillStorageFleet() {
    startGame();
    nlohmann::json ships = nlohmann::json::object();
    const char* types[] = {"10100", "10200", "11300", "30600", "12400"};
    for (int i = 0; i < kStorageShips; ++i)
        ships[std::to_string(20000 + i)] = {{"tanktype", types[i % 5]},
                                            {"level", 1 + i % 60},
                                            {"change", i % 7},
                                            {"skill", {{1, 0}, {11, 0}, {231, 0}}},
                                            {"painting", {0}}};
    ModelCenter::instance().fill({{"tank", {{"info", ships}}}});
}

std::shared_ptr<PaperSkillUi> openStorage() {
    auto page = BaseUi::make<PaperSkillUi>();
    engine::Director::instance().runningScene()->addChild(page);
    for (int i = 0; i < 20; ++i)
        engine::Director::instance().mainLoop(kFrame);
    return page;
}

std::size_t builtStorageRows(const PaperSkillUi& page) {
    std::size_t built = 0;
    for (const auto& holder : page.list()->cells())
        if (auto cell = std::dynamic_pointer_cast<ListViewCell>(holder); cell && cell->ui()) ++built;
    return built;
}

std::size_t refreshingStorageRows(const PaperSkillUi& page) {
    std::size_t refreshing = 0;
    for (const auto& holder : page.list()->cells())
        if (auto cell = std::dynamic_pointer_cast<ListViewCell>(holder))
            if (auto* row = dynamic_cast<BaseUi*>(cell->ui()); row && row->isInTick()) ++refreshing;
    return refreshing;
}

void BM_OpenTheStorage(benchmark::State& state) {
    fillStorageFleet();
    std::size_t rows = 0, holders = 0;
    for (auto _ : state) {
        auto page = openStorage();
        rows = builtStorageRows(*page);
        holders = page->list()->cells().size();
        state.PauseTiming();
        page->removeFromParent();
        engine::Director::instance().mainLoop(kFrame);
        state.ResumeTiming();
    }
    state.counters["rows built"] = static_cast<double>(rows);
    state.counters["holders"] = static_cast<double>(holders);
}
BENCHMARK(BM_OpenTheStorage)->Unit(benchmark::kMillisecond);

void BM_AStorageScrollingFrame(benchmark::State& state) {
    fillStorageFleet();
    auto page = openStorage();
    std::size_t most = 0;
    for (auto _ : state) {
        const std::size_t before = builtStorageRows(*page);
        scrollAFrame(*page->list());
        most = std::max(most, builtStorageRows(*page) - before);
    }
    state.counters["most new rows a frame"] = static_cast<double>(most);
    state.counters["a screen of rows"] = static_cast<double>(page->list()->aScreenCellCount());
    page->removeFromParent();
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_AStorageScrollingFrame);

void BM_AStillStorageFrame(benchmark::State& state) {
    fillStorageFleet();
    auto page = openStorage();
    for (auto _ : state)
        engine::Director::instance().mainLoop(kFrame);
    state.counters["rows built"] = static_cast<double>(builtStorageRows(*page));
    state.counters["rows refreshing"] = static_cast<double>(refreshingStorageRows(*page));
    page->removeFromParent();
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_AStillStorageFrame);

}  // namespace

BENCHMARK_MAIN();
