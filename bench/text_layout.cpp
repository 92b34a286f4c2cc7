// Measuring and laying out 1,000 labels of mixed CJK and Latin text, as a busy screen's labels are built:
// font lookup, measurement for labels sized by their text, and wrapping in fixed boxes; and one label given
// a text of 8 MiB from outside, of which only the first part is laid out.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/FontCache.h"
#include "engine/media/RichTextRuns.h"
#include "engine/media/TextLayout.h"

namespace {

// Every call starts from the same seed, so each benchmark that asks for 1,000 texts gets the same
// list, and times from separate runs compare like with like.
std::vector<std::string> labelTexts(std::size_t count) {
    static const char* const kPieces[] = {"Fleet",  "舰队",     "Admiral", "指挥官",    "Level 42",
                                          "获得",   "gold",     "金币",    "Destroyer", "驱逐舰",
                                          "ready",  "准备出航", "，",      "!",         "Arena",
                                          "竞技场", "x100",     "奖励",    "battle",    "战斗胜利"};
    std::uint32_t seed = 12345;
    auto next = [&] {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The low eight bits
        // are dropped because they repeat soonest: multiplier and increment are both odd, so the
        // lowest bit merely alternates.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) {
        std::string text;
        // 2 to 13 pieces a label.
        const std::uint32_t words = 2 + next() % 12;
        for (std::uint32_t w = 0; w < words; ++w) {
            // About a third of the joins get no space, so pieces run together into longer unbroken
            // stretches. The first piece draws no number here.
            if (w) text += next() % 3 ? " " : "";
            text += kPieces[next() % std::size(kPieces)];
        }
        // Roughly one label in five carries a hard line break.
        if (next() % 5 == 0) text += "\n第二行 second line";
        texts.push_back(std::move(text));
    }
    return texts;
}

void BM_MeasureLabels(benchmark::State& state) {
    const auto texts = labelTexts(1000);
    auto& cache = engine::FontCache::instance();
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Sizes cycle through 20, 22 and 24, and the lookup stays inside the timed loop
            // because its cost is part of the figure.
            const engine::Font& font = cache.font("Arial", 20 + static_cast<int>(i % 3) * 2);
            benchmark::DoNotOptimize(engine::TextLayout::layout(texts[i], font));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_MeasureLabels)->Unit(benchmark::kMillisecond);

// Same texts and font sizes as BM_MeasureLabels, so the gap between the two times is what the box,
// the alignment and the shadow offsets add.
void BM_LayoutLabelsInBoxes(benchmark::State& state) {
    const auto texts = labelTexts(1000);
    auto& cache = engine::FontCache::instance();
    engine::TextLayoutOptions options;
    options.boxWidth = 180;
    options.boxHeight = 120;
    options.alignH = engine::TextAlignH::Center;
    options.alignV = engine::TextAlignV::Center;
    options.shadowX = 3;
    options.shadowY = -3;
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const engine::Font& font = cache.font("Arial", 20 + static_cast<int>(i % 3) * 2);
            benchmark::DoNotOptimize(engine::TextLayout::layout(texts[i], font, options));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_LayoutLabelsInBoxes)->Unit(benchmark::kMillisecond);

void BM_RichTextRows(benchmark::State& state) {
    const auto texts = labelTexts(1000);
    const engine::Font& font = engine::FontCache::instance().font("Arial", 22);
    std::vector<std::vector<engine::RichTextRun>> messages;
    // Three texts make one message, the middle one coloured. With 1,000 texts the last start is
    // 996, giving 333 messages; text 999 is left over.
    for (std::size_t i = 0; i + 2 < texts.size(); i += 3)
        messages.push_back({{texts[i], std::nullopt},
                            {texts[i + 1], engine::RichTextColor{255, 193, 44}},
                            {texts[i + 2], std::nullopt}});
    for (auto _ : state) {
        for (const auto& runs : messages)
            benchmark::DoNotOptimize(engine::RichTextRuns::layout(runs, font, {400}));
    }
    // An item here is a whole message of three runs, not a label, so the rates of the other
    // benchmarks are not directly comparable.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(messages.size()));
}
BENCHMARK(BM_RichTextRows)->Unit(benchmark::kMillisecond);

void BM_HugeTextInABox(benchmark::State& state) {
    std::string text;
    // The size is tested before each append, so the text ends at or just past 8,388,608 bytes. It
    // is built outside the timed loop.
    while (text.size() < (8u << 20))
        text += "Admiral 舰队 ";
    const engine::Font& font = engine::FontCache::instance().font("Arial", 24);
    engine::TextLayoutOptions options;
    options.boxWidth = 200;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::TextLayout::layout(text, font, options));
}
BENCHMARK(BM_HugeTextInABox)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
