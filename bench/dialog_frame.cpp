// Frames of the shared dialogs drawn in software at the portrait canvas: the exit box over the main
// scene, each dialog frame alone, and the full-canvas translucent layer a dialog dims the screen with.
// Each is drawn whole every frame ("whole", as when it opens) and as a frame in which nothing changed
// ("still", which draws only the damage: nothing); the exit box also while it opens. The goals are printed
// at the end.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchRatios.h"
#include "app/app/ClassRegistration.h"
#include "app/app/LayerWiring.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/network/base.h"
#include "app/scenes/MainScene.h"
#include "app/ui/commonDialog/ExitBox.h"
#include "engine/core/ClassRegistry.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/LayerColor.h"

namespace {

const std::vector<std::string> kFrames = {
    "CommonDialogFrame1Ui",      "CommonDialogFrame2Ui",      "CommonDialogFrame3Ui",
    "CommonDialogFrame4Ui",      "CommonDialogFrame5Ui",      "CommonDialogFrame6Ui",
    "CommonDialogFrame7Ui",      "CommonDialogFrameBigUi",    "CommonDialogFrame1CloseUi",
    "CommonDialogFrame2CloseUi", "CommonDialogFrame3CloseUi", "CommonDialogFrame4CloseUi",
    "CommonDialogFrame5CloseUi", "CommonDialogFrame6CloseUi",
};

void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    startBenchGame({});
}

// Draws `root` frame after frame: whole each time, or once and then still.
void drawFrames(benchmark::State& state, const engine::Node& root, std::size_t nodes) {
    engine::SoftwareRenderer renderer(engine::kPortraitCanvas);
    renderer.renderTree(root);
    const bool whole = state.range(0) != 0;
    for (auto _ : state) {
        if (whole) renderer.damageAll();
        renderer.renderTree(root);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.SetLabel(whole ? "whole" : "still");
}

std::size_t countNodes(const engine::Node& node) {
    std::size_t n = 1;
    for (const auto& child : node.children())
        n += countNodes(*child);
    return n;
}

// The main scene running, after its first frame.
std::shared_ptr<MainScene> mainScene() {
    startGame();
    auto scene = std::make_shared<MainScene>();
    engine::Director::instance().replaceScene(scene);
    engine::Director::instance().mainLoop(1.0 / 40);
    return scene;
}

void BM_ExitBoxOverTheMainScene(benchmark::State& state) {
    auto& director = engine::Director::instance();
    auto scene = mainScene();
    auto box = ExitBox::make();
    if (box) box->show();
    director.mainLoop(1.0 / 40);
    drawFrames(state, *scene, countNodes(*scene));
    engine::Director::reset();
}
BENCHMARK(BM_ExitBoxOverTheMainScene)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The frames in which the exit box opens over the main scene: its pop-in and the dim running, each frame
// the game loop's and its drawing; the box is closed and opened again when its opening has run.
void BM_ExitBoxOpening(benchmark::State& state) {
    auto& director = engine::Director::instance();
    auto scene = mainScene();
    engine::SoftwareRenderer renderer(engine::kPortraitCanvas);
    renderer.renderTree(*scene);
    const int opening = static_cast<int>(std::ceil(BaseDialog::kPopSeconds * 60));
    std::shared_ptr<BaseDialog> box;
    int frame = opening;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        if (frame == opening) {
            if (box) box->closeNoLead();
            for (int i = 0; i < 30; ++i)
                director.mainLoop(1.0 / 60);
            renderer.renderTree(*scene);
            box = ExitBox::make();
            if (!box) return state.SkipWithError("no exit box");
            box->show();
            frame = 0;
        }
        const auto start = Clock::now();
        director.mainLoop(1.0 / 60);
        renderer.renderTree(*scene);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ++frame;
    }
    engine::Director::reset();
}
BENCHMARK(BM_ExitBoxOpening)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DialogFrame(benchmark::State& state, const std::string& name) {
    startGame();
    auto screen = engine::ClassRegistry::instance().create<BaseUi>(name);
    if (!screen) {
        state.SkipWithError(("no class " + name).c_str());
        return;
    }
    drawFrames(state, *screen, countNodes(*screen));
}

// The dialog dim: a translucent layer over the whole canvas, its opacity changing every frame so that
// every frame draws it whole.
void BM_FullCanvasTranslucentLayer(benchmark::State& state) {
    auto root = std::make_shared<engine::Node>();
    auto dim = engine::LayerColor::create({0, 0, 0, 216}, engine::kPortraitCanvas);
    root->addChild(dim);
    engine::SoftwareRenderer renderer(engine::kPortraitCanvas);
    renderer.renderTree(*root);
    std::uint8_t opacity = 216;
    for (auto _ : state) {
        opacity = opacity == 216 ? 215 : 216;
        dim->setOpacity(opacity);
        renderer.renderTree(*root);
    }
    state.counters["damaged share"] = renderer.lastDamageShare();
}
BENCHMARK(BM_FullCanvasTranslucentLayer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::TimeGoal> goals = {
        {"exit box over the main scene, drawn whole", "BM_ExitBoxOverTheMainScene/1", 0.5},
        {"exit box over the main scene, a still frame", "BM_ExitBoxOverTheMainScene/0", 0.5},
        {"exit box over the main scene while its opening actions run", "BM_ExitBoxOpening/manual_time", 0.5},
        {"full-canvas translucent layer", "BM_FullCanvasTranslucentLayer", 0.4},
    };
    for (const std::string& name : kFrames) {
        const std::string benchmark = "BM_DialogFrame/" + name;
        benchmark::RegisterBenchmark(benchmark.c_str(), BM_DialogFrame, name)
            ->Arg(1)
            ->Arg(0)
            ->Unit(benchmark::kMillisecond);
        goals.push_back({name + ", drawn whole", benchmark + "/1", 0.5});
        goals.push_back({name + ", a still frame", benchmark + "/0", 0.5});
    }
    return bench::runWithGoals(argc, argv, goals, {});
}
