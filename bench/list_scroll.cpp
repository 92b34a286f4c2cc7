// Scrolling a quick-release list of 1,000 cells through its whole length, one frame at a time: the cost of
// one frame of the main loop while the list builds the cells that come into view and releases those that
// leave it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "app/app/LayerWiring.h"
#include "app/core/ui/lists/ListView.h"
#include "app/network/base.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"

namespace {

constexpr int kCells = 1000;
constexpr double kCellHeight = 100;
constexpr double kFrame = 1.0 / 60;
// Pixels the list moves a frame: a brisk fling, a new row every few frames.
constexpr double kScrollPerFrame = 24;

// A cell of a background, an icon and three text boxes.
std::shared_ptr<engine::Node> makeCell() {
    auto cell = engine::Panel::create({600, 90});
    cell->setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
    for (int i = 0; i < 4; ++i) {
        auto part = engine::Panel::create({80, 40});
        part->setPosition(10 + i * 140, 25);
        cell->addChild(part);
    }
    return cell;
}

void BM_ScrollQuickReleaseList(benchmark::State& state) {
    connectLayers();
    engine::Director::reset();
    auto& director = engine::Director::instance();
    auto scene = std::make_shared<engine::Scene>();
    director.replaceScene(scene);
    base().reset();
    base().init();
    base().fastTickInit();
    auto panel = engine::Panel::create({640, 960});
    scene->addChild(panel);
    auto list = ListView::create(*panel, 640, kCellHeight, 1);
    list->setQuickRelease(true);
    for (int i = 0; i < kCells; ++i)
        list->addCell(makeCell);
    list->jumpToTop();
    director.mainLoop(kFrame);
    for (auto _ : state) {
        engine::Vec2 at = list->innerContainerPosition();
        if (at.y >= 0)
            list->jumpToTop();
        else
            list->setInnerContainerPosition({at.x, std::min(at.y + kScrollPerFrame, 0.0)});
        director.mainLoop(kFrame);
    }
    state.SetItemsProcessed(state.iterations());
    base().reset();
    engine::Director::reset();
}
BENCHMARK(BM_ScrollQuickReleaseList);

}  // namespace

BENCHMARK_MAIN();
