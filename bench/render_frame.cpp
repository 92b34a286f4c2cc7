// Software rendering of a busy 640 x 960 frame: 2,000 nodes, a third pictures (some turned), a third
// placeholders of missing pictures, a third lines of text.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/FontCache.h"
#include "engine/media/TextLayout.h"
#include "engine/media/TextureCache.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/DrawContext.h"
#include "engine/render/NodeDrawers.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr int kNodes = 2000;
constexpr int kPictures = 8;

// A line of text as a label draws it: laid out once, drawn every frame.
class TextLine : public engine::Node {
  public:
    TextLine(const std::string& text, int pointSize)
        : font(&engine::FontCache::instance().fallback(pointSize)) {
        engine::TextLayoutOptions options;
        options.shadowX = 3;
        options.shadowY = -3;
        layout = engine::TextLayout::layout(text, *font, options);
        setContentSize({layout.width, layout.height});
        setAnchorPoint({0.5, 0.5});
    }
    const engine::Font* font;
    engine::TextLayoutResult layout;
};

struct Fixture {
    std::filesystem::path folder;
    std::shared_ptr<engine::Node> root = std::make_shared<engine::Node>();
    std::vector<engine::Node*> turning;

    Fixture() {
        folder = std::filesystem::temp_directory_path() / ("fleet-bench-render-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "pics");
        engine::FileUtils::instance().setResourceRoot(folder);
        for (int i = 0; i < kPictures; ++i)
            writePicture("pics/icon" + std::to_string(i) + ".png", 64 + 8 * i, 48 + 4 * i, i);
        engine::NodeDrawers::instance().add<TextLine>([](const TextLine& t, engine::DrawContext& ctx) {
            engine::TextStyle style;
            style.color = {255, 240, 200, 255};
            style.shadow = true;
            style.shadowOffset = {3, -3};
            ctx.drawText(t.layout, *t.font, style, t.contentSize());
        });
        for (int i = 0; i < kNodes; ++i) {
            std::shared_ptr<engine::Node> node;
            switch (i % 3) {
                case 0:
                    node = engine::Sprite::create("pics/icon" + std::to_string(i % kPictures) + ".png");
                    if (i % 9 == 0) turning.push_back(node.get());
                    break;
                case 1:
                    node = engine::Sprite::create("ccs/UiImages/common/missing_" + std::to_string(i % 50) +
                                                  ".png");
                    node->setContentSize({90, 40});
                    break;
                default:
                    node = std::make_shared<TextLine>("Fleet " + std::to_string(i) + " 舰队", 20 + i % 3 * 2);
            }
            node->setPosition(20 + (i * 37) % 600, 20 + (i * 53) % 920);
            root->addChild(node);
        }
    }

    ~Fixture() {
        engine::TextureCache::instance().reset();
        engine::FileUtils::instance().reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void writePicture(const std::string& relative, int w, int h, int seed) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto* row =
                    reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
                const std::uint32_t alpha = (x + y) % 5 == 0 ? 0x80 : 0xff;
                row[x] = (alpha << 24) | (std::uint32_t(x * 4 + seed * 20) % 256 << 16) |
                         (std::uint32_t(y * 4) % 256 << 8) | std::uint32_t(seed * 30 % 256);
            }
        IMG_SavePNG(s, (folder / relative).string().c_str());
        SDL_FreeSurface(s);
    }
};

// Frame after frame of the same screen: pictures decoded and text lines drawn already.
void BM_RenderBusyFrame(benchmark::State& state) {
    Fixture fixture;
    engine::SoftwareRenderer renderer(engine::kPortraitCanvas);
    renderer.renderTree(*fixture.root);
    const bool turn = state.range(0) != 0;
    std::int64_t frame = 0;
    for (auto _ : state) {
        if (turn)
            for (engine::Node* node : fixture.turning)
                node->setRotation(static_cast<double>(++frame % 360));
        renderer.renderTree(*fixture.root);
    }
    state.counters["nodes"] = kNodes;
    state.counters["pictures held"] = static_cast<double>(renderer.picturesHeld());
    state.SetLabel(turn ? "a tenth of the pictures turning" : "still");
}
BENCHMARK(BM_RenderBusyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first frame of a screen just opened: every picture decoded and every line of text drawn anew.
void BM_FirstFrameOfTheScreen(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        auto renderer = std::make_unique<engine::SoftwareRenderer>(engine::kPortraitCanvas);
        state.ResumeTiming();
        renderer->renderTree(*fixture.root);
        state.PauseTiming();
        renderer.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_FirstFrameOfTheScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
