// Building a 200-node screen layout: from its parsed template (the figure per build), and the first build
// of a path, which reads and parses the file and measures its texts (nothing cached), reported apart; and
// a reward dialog with its list of cells. The goals are printed at the end.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchRatios.h"
#include "app/app/LayerWiring.h"
#include "app/assets/EngineResourceCache.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/layout/LayoutCache.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/core/ui/lists/ListView.h"
#include "engine/core/ParseCache.h"
#include "engine/media/TextLayoutCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr int kGroups = 22;

// A full-screen canvas with 22 coded panels of 8 nodes each (labels, a button, a nine-slice image, sprites, a
// badge and plain nodes), and a timeline over a few of them: 1 root + 1 canvas + 22 x 9 = 200 nodes.
nlohmann::json busyLayout() {
    using nlohmann::json;
    json children = json::array();
    json tracks = json::array();
    for (int g = 0; g < kGroups; ++g) {
        // The group number ends every name below, so no two of the 22 groups share a node name and
        // a track can point at one sprite by name.
        const std::string n = std::to_string(g);
        // Rows are spaced by their own height of 40, so they do not overlap: group 21, the last,
        // sits at y 840, still inside the 960 high canvas.
        json group = {{"kind", "panel"},          {"name", "XYN_group" + n}, {"tag", g},
                      {"position", {20, g * 40}}, {"size", {600, 40}},       {"children", json::array()}};
        // Even groups only, so 11 of the 22 panels carry a background and the layout exercises
        // both cases.
        if (g % 2 == 0) group["background"] = {{"color", {0, 0, 0}}, {"opacity", 120}};
        // A reference into the group itself, so each push below fills the group's own array and
        // nothing has to be put back.
        auto& items = group["children"];
        items.push_back({{"kind", "label"},
                         {"name", "TXN_nameLabel" + n},
                         {"position", {60, 20}},
                         {"text", "nameLabel"},
                         {"fontSize", 22},
                         {"color", {255, 222, 0}}});
        items.push_back({{"kind", "label"},
                         {"name", "countLabel" + n},
                         {"position", {200, 20}},
                         {"text", "9999"},
                         {"fontSize", 20},
                         {"align", 2},
                         {"dimensions", {80, 30}}});
        items.push_back({{"kind", "button"},
                         {"name", "RBN_okButton" + n},
                         {"position", {540, 20}},
                         {"size", {100, 36}},
                         {"customSize", false},
                         {"normal", "ccs/UiImages/image9/common_btn_blue_0.png"},
                         {"title", "okButton"},
                         {"titleSize", 24},
                         {"capInsets", {15, 10, 30, 16}}});
        items.push_back({{"kind", "image"},
                         {"name", "WXN_lineImage" + n},
                         {"position", {300, 2}},
                         {"size", {600, 4}},
                         {"customSize", false},
                         {"picture", "ccs/UiImages/image9/line.png"},
                         {"capInsets", {2, 1, 4, 2}}});
        items.push_back({{"kind", "sprite"},
                         {"name", "iconSprite" + n},
                         {"position", {20, 20}},
                         {"picture", "ccs/UiImages/common/icon.png"}});
        items.push_back({{"kind", "sprite"}, {"name", "REDPOINT_BENCH" + n}, {"position", {40, 30}}});
        // Two plain nodes, at x 300 and 380, bring the group to its eight children, after two
        // labels, a button, an image and two sprites. Adding or removing a child changes the
        // 200-node total that the goal below is named for.
        for (int k = 0; k < 2; ++k)
            items.push_back({{"kind", "node"},
                             {"name", "Node_" + n + "_" + std::to_string(k)},
                             {"position", {300 + k * 80, 20}},
                             {"anchor", {0.5, 0.5}},
                             {"scale", 0.9}});
        // This copies the group, so it has to follow the last push into `items`; a child added
        // later would miss the layout.
        children.push_back(group);
        // Groups 0, 4, 8, 12, 16 and 20 get a track, six in all. The track repeats the name given
        // to the icon sprite above, so the two must be renamed together.
        if (g % 4 == 0)
            tracks.push_back(
                {{"node", "iconSprite" + n},
                 {"property", "scale"},
                 {"frames", {{{"frame", 0}, {"x", 1}, {"y", 1}}, {{"frame", 30}, {"x", 1.2}, {"y", 1.2}}}}});
    }
    json canvas = {{"kind", "panel"}, {"name", "rootPanel"}, {"size", {640, 960}}, {"children", children}};
    return {{"version", "2.0.6.0"},
            {"textures", {"ccs/plist/common.plist", "ccs/plist/image9.plist"}},
            {"root", {{"name", "Node"}, {"children", {canvas}}}},
            {"timeline", {{"duration", 60}, {"tracks", tracks}}}};
}

// Puts the generated layout on disk and sets up the process-wide services for as long as the
// object lives. Instances share one directory and the same singletons, and the destructor clears
// both, so two must not live at once.
class LayoutBench {
  public:
    LayoutBench() {
        dir_ = std::filesystem::temp_directory_path() / "fleet_layout_bench";
        std::filesystem::create_directories(dir_ / "ccs/ui/bench");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before any build reads it.
        std::ofstream(dir_ / "ccs/ui/bench/BusyUi.json") << busyLayout().dump();
        // Lets the relative name from `path()` resolve inside the temporary directory.
        engine::FileUtils::instance().addSearchPath(dir_.string(), true);
        connectLayers();
        ResourceCache::install(std::make_shared<EngineResourceCache>());
        engine::Director::reset();
    }
    // Drops the parsed layout along with the file, so the next benchmark starts without this one's
    // cache or search path.
    ~LayoutBench() {
        LayoutCache::instance().reset();
        ResourceCache::install(nullptr);
        engine::FileUtils::instance().reset();
        std::filesystem::remove_all(dir_);
    }
    // Must stay the same as the name the constructor writes under `dir_`.
    static std::string path() { return "ccs/ui/bench/BusyUi.json"; }

  private:
    std::filesystem::path dir_;
};

void BM_BuildFromTemplate(benchmark::State& state) {
    LayoutBench bench;
    // An untimed build, dropped at once: it leaves the parsed template in the cache, so the first
    // timed iteration does not pay for reading the file.
    BaseUi::make<BaseUi>(LayoutBench::path());
    std::size_t fields = 0;
    for (auto _ : state) {
        // The handle goes out of scope at the end of each iteration, so the figure covers
        // releasing the screen as well as building it.
        auto ui = BaseUi::make<BaseUi>(LayoutBench::path());
        fields = ui->fields().size();
        benchmark::DoNotOptimize(ui.get());
    }
    state.counters["fields"] = static_cast<double>(fields);
}
BENCHMARK(BM_BuildFromTemplate)->Unit(benchmark::kMicrosecond);

void BM_FirstBuildReadsAndParses(benchmark::State& state) {
    LayoutBench bench;
    for (auto _ : state) {
        // All three caches are emptied in every iteration; otherwise only the first would read,
        // parse and measure. The emptying is timed too, as part of the figure.
        engine::ParseCaches::forgetAll();
        LayoutCache::instance().reset();
        engine::TextLayoutCache::instance().clear();
        auto ui = BaseUi::make<BaseUi>(LayoutBench::path());
        benchmark::DoNotOptimize(ui.get());
    }
}
BENCHMARK(BM_FirstBuildReadsAndParses)->Unit(benchmark::kMicrosecond);

// A reward dialog of the shipped layouts with twelve reward cells in its list, every layout built from its
// parsed template: what opening the dialog on a long reward string costs.
void BM_RewardDialogWithTwelveCells(benchmark::State& state) {
    constexpr int kCells = 12;
    // The macro is joined to "/res" as adjacent string literals, so the build must define it as a
    // quoted string. This benchmark reads shipped layouts and does its own setup in place of
    // `LayoutBench`.
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    connectLayers();
    ResourceCache::install(std::make_shared<EngineResourceCache>());
    engine::Director::reset();
    const std::string dialogPath = BaseUi::uiPath("commonDialog", "CommonGetRewardDialog");
    const std::string cellPath = BaseUi::uiPath("commonDialog", "CommonItemCellUi");
    auto open = [&] {
        auto dialog = BaseUi::make<BaseDialog>(dialogPath);
        // Relies on the dialog's layout having a field named `rewardPanel`, which becomes the
        // list's parent.
        auto list = ListView::create(*dialog->findField("rewardPanel"), 150, 150, 2);
        for (int i = 0; i < kCells; ++i)
            list->addCell(std::static_pointer_cast<engine::Node>(BaseUi::make<BaseListViewCellUi>(cellPath)));
        return dialog;
    };
    // Parses both layouts before timing starts; the result is discarded.
    open();
    for (auto _ : state) {
        auto dialog = open();
        benchmark::DoNotOptimize(dialog.get());
    }
    state.counters["cells"] = kCells;
    LayoutCache::instance().reset();
    ResourceCache::install(nullptr);
    engine::FileUtils::instance().reset();
}
BENCHMARK(BM_RewardDialogWithTwelveCells)->Unit(benchmark::kMicrosecond);

}  // namespace

// Goals refer to benchmarks by their registered names, so renaming a function means changing its
// string here. The reward dialog has no goal.
int main(int argc, char** argv) {
    return bench::runWithGoals(argc, argv,
                               {{"200-node layout built from its cached parse", "BM_BuildFromTemplate", 0.2}},
                               {{"first build against one from the cached parse",
                                 "BM_FirstBuildReadsAndParses", "BM_BuildFromTemplate", 10}});
}
