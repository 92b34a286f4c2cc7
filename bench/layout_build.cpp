// Building a 200-node screen layout: from its parsed template (the figure per build), and the first build
// of a path, which reads and parses the file, reported apart.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/LayoutCache.h"
#include "app/platform/EngineResourceCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr int kGroups = 22;

// A full-screen canvas with 22 coded groups of 8 nodes of every kind, and a timeline over a few of them:
// 1 root + 1 canvas + 22 x 9 = 200 nodes.
nlohmann::json busyLayout() {
    using nlohmann::json;
    json children = json::array();
    json tracks = json::array();
    for (int g = 0; g < kGroups; ++g) {
        const std::string n = std::to_string(g);
        json group = {{"kind", "node"},           {"name", "XYN_group" + n}, {"tag", g},
                      {"position", {20, g * 40}}, {"size", {600, 40}},       {"children", json::array()}};
        auto& items = group["children"];
        items.push_back({{"kind", "sprite"},
                         {"name", "TXN_icon" + n},
                         {"position", {20, 20}},
                         {"picture", "ccs/UiImages/common/icon.png"}});
        items.push_back({{"kind", "sprite"}, {"name", "REDPOINT_BENCH" + n}, {"position", {40, 30}}});
        for (int k = 0; k < 6; ++k)
            items.push_back({{"kind", "node"},
                             {"name", "Node_" + n + "_" + std::to_string(k)},
                             {"position", {100 + k * 80, 20}},
                             {"size", {70, 30}},
                             {"anchor", {0.5, 0.5}},
                             {"scale", 0.9}});
        children.push_back(group);
        if (g % 4 == 0)
            tracks.push_back(
                {{"node", "icon" + n},
                 {"property", "scale"},
                 {"frames", {{{"frame", 0}, {"x", 1}, {"y", 1}}, {{"frame", 30}, {"x", 1.2}, {"y", 1.2}}}}});
    }
    json canvas = {{"kind", "node"}, {"name", "rootPanel"}, {"size", {640, 960}}, {"children", children}};
    return {{"version", "2.0.6.0"},
            {"textures", {"ccs/plist/common.plist", "ccs/plist/image9.plist"}},
            {"root", {{"name", "Node"}, {"children", {canvas}}}},
            {"timeline", {{"duration", 60}, {"tracks", tracks}}}};
}

class LayoutBench {
  public:
    LayoutBench() {
        dir_ = std::filesystem::temp_directory_path() / "fleet_layout_bench";
        std::filesystem::create_directories(dir_ / "ccs/ui/bench");
        std::ofstream(dir_ / "ccs/ui/bench/BusyUi.json") << busyLayout().dump();
        engine::FileUtils::instance().addSearchPath(dir_.string(), true);
        ResourceCache::install(std::make_shared<EngineResourceCache>());
        engine::Director::reset();
    }
    ~LayoutBench() {
        LayoutCache::instance().reset();
        ResourceCache::install(nullptr);
        engine::FileUtils::instance().reset();
        std::filesystem::remove_all(dir_);
    }
    static std::string path() { return "ccs/ui/bench/BusyUi.json"; }

  private:
    std::filesystem::path dir_;
};

void BM_BuildFromTemplate(benchmark::State& state) {
    LayoutBench bench;
    BaseUi::make<BaseUi>(LayoutBench::path());
    std::size_t fields = 0;
    for (auto _ : state) {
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
        LayoutCache::instance().reset();
        auto ui = BaseUi::make<BaseUi>(LayoutBench::path());
        benchmark::DoNotOptimize(ui.get());
    }
}
BENCHMARK(BM_FirstBuildReadsAndParses)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
