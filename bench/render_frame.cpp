// Software rendering of a busy 640 x 960 frame of 2,000 nodes: panels (a colour, some with a nine-slice
// picture and clipping a label inside), labels (some with a shadow or an outline), placeholders of missing
// pictures, and pictures (some turned). Still, a frame draws only its damage (nothing); with a third of
// the pictures turning, their old and new places; drawn whole, everything. The goals are printed at the
// end.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "engine/media/TextureCache.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace {

constexpr int kNodes = 2000;
constexpr int kPictures = 8;

// Owns the picture folder and the node tree, and points the process-wide resource root at that
// folder, so only one may live at a time. The benchmark library may call a benchmark function
// several times, and each call builds its own.
struct Fixture {
    std::filesystem::path folder;
    std::shared_ptr<engine::Node> root = std::make_shared<engine::Node>();
    // Borrowed pointers: root owns the nodes, so these are valid only until root is released.
    std::vector<engine::Node*> turning;
    int nodes = 0;

    Fixture() {
        // The process id keeps two runs at the same time from writing to, or deleting, each
        // other's folder.
        folder = std::filesystem::temp_directory_path() / ("fleet-bench-render-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "pics");
        engine::FileUtils::instance().setResourceRoot(folder);
        // The pictures, from 64 x 48 up to 120 x 76, are written before any node that names them
        // is created.
        for (int i = 0; i < kPictures; ++i)
            writePicture("pics/icon" + std::to_string(i) + ".png", 64 + 8 * i, 48 + 4 * i, i);
        // Eight steps of i add nine nodes, because one panel in two brings a label along. So 1,776
        // steps give 1,998 nodes and two more steps reach exactly 2,000, root not counted.
        for (int i = 0; nodes < kNodes; ++i) {
            std::shared_ptr<engine::Node> node;
            switch (i % 4) {
                case 0:
                    node = engine::Sprite::create("pics/icon" + std::to_string(i / 4 % kPictures) + ".png");
                    // Sprites fall on multiples of 4, so multiples of 12 are every third one: 149
                    // of 445.
                    if (i % 12 == 0) turning.push_back(node.get());
                    break;
                case 1: {
                    auto missing = engine::ImageView::create("ccs/UiImages/common/missing_" +
                                                             std::to_string(i % 50) + ".png");
                    missing->setScale9Enabled(true);
                    missing->setContentSize({90, 40});
                    node = missing;
                    break;
                }
                case 2:
                    node = label("Fleet " + std::to_string(i) + " 舰队", 20 + i % 3 * 2, i);
                    break;
                default:
                    node = panel(i);
            }
            // The multipliers share no factor with 600 or 920, which scatters neighbours and keeps
            // x in 20 to 619 and y in 20 to 939.
            node->setPosition(20 + (i * 37) % 600, 20 + (i * 53) % 920);
            root->addChild(node);
            ++nodes;
        }
    }

    std::shared_ptr<engine::Label> label(const std::string& text, int size, int i) {
        auto label = engine::Label::create(text, "", size);
        label->setTextColor({255, 240, 200, 255});
        // Free-standing labels come with an even i and all get a shadow; those inside panels come
        // with an odd i and never do.
        if (i % 2 == 0) label->enableShadow({0, 0, 0, 255}, {3, -3});
        if (i % 3 == 0) label->enableOutline({40, 20, 0, 255}, 2);
        return label;
    }

    std::shared_ptr<engine::Panel> panel(int i) {
        auto panel = engine::Panel::create({120, 60});
        panel->setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
        panel->setBackgroundColor({static_cast<std::uint8_t>(i * 7 % 256), 60, 120});
        panel->setBackgroundColorOpacity(200);
        // True for i = 3, 11, 19 and so on, every second panel.
        if (i % 8 == 3) {
            panel->setBackgroundImage("pics/icon" + std::to_string(i / 8 % kPictures) + ".png");
            panel->setBackgroundImageScale9Enabled(true);
            panel->setClippingEnabled(true);
            auto inside = label("Ship " + std::to_string(i), 18, i);
            inside->setPosition(60, 30);
            panel->addChild(inside);
            // Counts the inner label here, since the constructor's loop adds one for the panel
            // alone.
            ++nodes;
        }
        return panel;
    }

    ~Fixture() {
        // The tree goes first, so that no node of it outlives the texture cache's reset and the
        // folder's removal.
        root.reset();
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
                // The pitch is in bytes and may exceed 4 * w, hence the byte arithmetic before the
                // cast.
                auto* row =
                    reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
                // Diagonal lines of half-transparent pixels make the picture need blending.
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
    // Draws once outside the timing, so the first full drawing does not count towards the still
    // case.
    renderer.renderTree(*fixture.root);
    const bool turn = state.range(0) == 1, whole = state.range(0) == 2;
    std::int64_t frame = 0;
    double damaged = 0;
    for (auto _ : state) {
        // The counter advances per node, not per frame: with 149 turning nodes the first one gets
        // 1 degree, then 150, then 299, so each angle changes every frame.
        if (turn)
            for (engine::Node* node : fixture.turning)
                node->setRotation(static_cast<double>(++frame % 360));
        if (whole) renderer.damageAll();
        renderer.renderTree(*fixture.root);
        damaged += renderer.lastDamageShare();
    }
    state.counters["nodes"] = fixture.nodes;
    state.counters["pictures held"] = static_cast<double>(renderer.picturesHeld());
    // The mean over the timed frames; the floor of 1 avoids dividing by zero.
    state.counters["damaged share"] =
        damaged / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.SetLabel(turn ? "a third of the pictures turning" : whole ? "drawn whole" : "still");
}
// The arguments pick the case: 0 still, 1 turning, 2 drawn whole.
BENCHMARK(BM_RenderBusyFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The first frame of a screen just opened: every picture decoded and every line of text drawn anew.
void BM_FirstFrameOfTheScreen(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        // A new renderer for each round starts with nothing kept from the last one; making and
        // destroying it stay off the clock, while the node tree is reused.
        state.PauseTiming();
        auto renderer = std::make_unique<engine::SoftwareRenderer>(engine::kPortraitCanvas);
        state.ResumeTiming();
        renderer->renderTree(*fixture.root);
        state.PauseTiming();
        renderer.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = fixture.nodes;
}
BENCHMARK(BM_FirstFrameOfTheScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The names must match the registered ones, where the library appends each argument after a
    // slash.
    return bench::runWithGoals(
        argc, argv,
        {{"2,000-node frame, still", "BM_RenderBusyFrame/0", 5},
         {"2,000-node frame, a third of the pictures turning", "BM_RenderBusyFrame/1", 5},
         {"2,000-node frame, drawn whole", "BM_RenderBusyFrame/2", 5}},
        {});
}
