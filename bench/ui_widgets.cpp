// Widgets on their hot paths: building and measuring 1,000 labels of mixed CJK and Latin text as a busy
// screen does, and a tap dispatched through a scene of 5,000 nodes, some of them buttons.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/FontCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TouchDispatcher.h"

namespace {

struct Lcg {
    std::uint32_t seed = 12345;
    std::uint32_t next() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    }
};

std::vector<std::string> labelTexts(std::size_t count) {
    static const char* const kPieces[] = {"Fleet", "舰队",  "Admiral", "指挥官", "Level 42",
                                          "获得",  "gold",  "金币",    "ready",  "准备出航",
                                          "，",    "Arena", "竞技场",  "x100"};
    Lcg lcg;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) {
        std::string text;
        const std::uint32_t words = 2 + lcg.next() % 10;
        for (std::uint32_t w = 0; w < words; ++w) {
            if (w && lcg.next() % 3) text += " ";
            text += kPieces[lcg.next() % std::size(kPieces)];
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// 1,000 labels as layouts make them: the edition's font, a shadow on each, a fixed wrapping box on some,
// and the text set once more by the screen.
void BM_BuildAndMeasureLabels(benchmark::State& state) {
    const auto texts = labelTexts(1000);
    engine::FontCache::instance().font("", 22);
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const bool boxed = i % 4 == 0;
            auto label = engine::Label::create("titleLabel", "", 20 + static_cast<int>(i % 3) * 2,
                                               boxed ? engine::Size{180, 0} : engine::Size{},
                                               boxed ? engine::TextAlignH::Center : engine::TextAlignH::Left);
            label->enableShadow({0, 0, 0, 255}, {3, -3}, 1);
            label->setString(texts[i]);
            benchmark::DoNotOptimize(label->contentSize());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_BuildAndMeasureLabels)->Unit(benchmark::kMillisecond);

// A scene of 5,000 nodes: panels of ten cells, every cell holding a picture node and a label node and
// every `range(0)`-th cell a button. A tap at a point where a button lies is dispatched through all of it.
void BM_TapThroughScene(benchmark::State& state) {
    engine::Director::reset();
    auto scene = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    const int buttonEvery = static_cast<int>(state.range(0));
    int nodes = 0, taps = 0, cell = 0;
    Lcg lcg;
    while (nodes < 5000) {
        auto panel = engine::Panel::create({640, 960});
        ++nodes;
        for (int i = 0; i < 10 && nodes < 5000; ++i, ++cell) {
            auto holder = engine::Panel::create({120, 80});
            holder->setPosition(lcg.next() % 520, lcg.next() % 880);
            auto picture = std::make_shared<engine::Node>();
            picture->setContentSize({120, 80});
            holder->addChild(picture);
            holder->addChild(engine::Label::create("", "", 20));
            nodes += 3;
            if (cell % buttonEvery == 0) {
                auto button = engine::Button::create();
                button->ignoreContentAdaptWithSize(false);
                button->setContentSize({120, 80});
                button->setPosition(60, 40);
                button->addClickEventListener([&taps](engine::Widget&) { ++taps; });
                holder->addChild(button);
                ++nodes;
            }
            panel->addChild(holder);
        }
        scene->addChild(panel);
    }
    auto& input = engine::TouchDispatcher::instance();
    input.reset();
    for (auto _ : state) {
        input.touchesBegan({0}, {{320, 480}});
        input.touchesEnded({0}, {{320, 480}});
    }
    state.counters["nodes"] = nodes;
    state.counters["taps"] = taps;
    engine::Director::reset();
}
BENCHMARK(BM_TapThroughScene)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
