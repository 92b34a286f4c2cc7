// The war map over a chart of 300 nodes from a generated table, with 30 NPC fleets and the own ship
// walking with its dots: one frame (update and draw, software renderer) as a share of the main scene's
// 25 ms frame, the frame after a node changes hands, and the decode and fill of a 300-node map reply.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchRatios.h"
#include "app/app/ClassRegistration.h"
#include "app/app/LayerWiring.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/CountryBattle.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "app/ui/countryBattle/CountryBattleDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

// The time step handed to the game loop, about 16.7 ms. It is independent of the 25 ms limit
// below, which is compared with measured time.
constexpr double kFrame = 1.0 / 60;
constexpr int kNodes = 300;
constexpr int kFleets = 30;
// The main scene's frame, which the chart must stay within.
constexpr double kMainFrameMs = 25;

std::string id(int node) {
    return std::to_string(node);
}

// 300 nodes on a 20 x 15 grid over the chart; capitals 1-3 at three corners.
nlohmann::json table() {
    nlohmann::json nodes = nlohmann::json::object();
    for (int i = 1; i <= kNodes; ++i) {
        // Nodes count from 1, row by row. Node 25 gives column 4 and row 1, so x = 60 + 4 * 95 =
        // 440 and y = 60 + 128 = 188; node 300 ends at 1865, 1852.
        const int column = (i - 1) % 20, row = (i - 1) / 20;
        nodes[id(i)] = {{"coordinate", {{"x", 60 + column * 95}, {"y", 60 + row * 128}}},
                        {"landtype", 1 + i % 4},
                        {"res", i % 5},
                        {"maxmem", 50}};
        if (i <= 3) nodes[id(i)]["country"] = i;
    }
    return nodes;
}

// Builds the countrybattle part of a reply, with all its times relative to `now`. `turn` shifts
// the value under "c" on every node: node 30 has 30 % 4 = 2 with turn 0 and 31 % 4 = 3 with turn
// 1.
nlohmann::json mapPart(double now, int turn) {
    nlohmann::json states = nlohmann::json::object();
    nlohmann::json members = nlohmann::json::object();
    for (int i = 1; i <= kNodes; ++i) {
        states[id(i)] = {{"c", (i + turn) % 4}};
        if (i % 7 == 0) states[id(i)]["f"] = 1;
        if (i % 3 == 0) members[id(i)] = {i % 5, 2};
    }
    nlohmann::json fleets = nlohmann::json::array();
    for (int f = 0; f < kFleets; ++f) {
        // Each fleet walks three consecutive nodes, with starts nine apart: fleet 2 takes 22, 23
        // and 24. The last, fleet 29, takes 265 to 267, so every id exists in the table; more
        // fleets or fewer nodes must keep to that.
        const int from = 4 + f * 9;
        // The last entry staggers the fleets' times from `now` down to `now` - 23.
        fleets.push_back({{5, 35 + f % 5, 60, 1, 0, 1 + f % 3},
                          {id(from), id(from + 1), id(from + 2)},
                          id(from + 1),
                          now - f % 24});
    }
    // The own way moves between neighbours on the 20-wide grid: +1 is the next column and +20 the
    // next row, so 22, 23, 43, 44, 64 goes right, down, right, down.
    return {{"map", states},
            {"mem", members},
            {"npcway", fleets},
            {"event", {{"25", {1, now - 10, now + 1000, 3, "1_10_1231"}}}},
            {"myinfo",
             {{"troops", {{{"position", "22"}, {"walkt", now}, {"deatht", 0}, {"attackt", 0}}}},
              {"way", {{{"22", "23", "43", "44", "64"}, now}}}}}};
}

// Runs once per process, so owners set and replies filled by one benchmark are still in the models
// when the next one starts.
void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    connectLayers();
    auto& director = engine::Director::instance();
    director.setWinSize({CONFIG_VELMORA_DESIGN_WIDTH, CONFIG_VELMORA_DESIGN_HEIGHT});
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    ResourceCache::install(std::make_shared<EngineResourceCache>());
    base().init();
    base().fastTickInit();
    ClassRegistration::includeOnceOnFrame(ClassRegistration::kSlices);
    GameConfigStore::instance().set("countryMapBaseCfg", "map", table());
    // Set before the fill, because mapPart() takes its `now` from this server time.
    base().setServerTime(static_cast<long long>(getMS()));
    ModelCenter::instance().fill({{"user", {{"uid", 1}, {"level", 60}, {"country", 2}, {"nickname", "Mara"}}},
                                  {"countrybattle", mapPart(static_cast<double>(base().serverTime), 0)}});
    director.replaceScene(std::make_shared<engine::Scene>());
}

// Keeps one renderer for as long as the chart is open, so a frame can be drawn as the damage since
// the one before. The destructor closes the dialog and runs one more loop step.
struct OpenChart {
    std::shared_ptr<CountryBattleDialog> dialog;
    engine::SoftwareRenderer renderer{
        engine::Size{CONFIG_VELMORA_DESIGN_WIDTH, CONFIG_VELMORA_DESIGN_HEIGHT}};

    OpenChart() {
        dialog = BaseUi::make<CountryBattleDialog>(1);
        dialog->show();
        // Three frames run here, ahead of the timed loops, so the cost of opening the chart is not
        // measured.
        for (int i = 0; i < 3; ++i)
            frame();
    }
    ~OpenChart() {
        dialog->closeNoLead();
        engine::Director::instance().mainLoop(kFrame);
    }
    // Updates first and then draws, so a change made before the call is in the picture it
    // measures.
    void frame() {
        auto& director = engine::Director::instance();
        director.mainLoop(kFrame);
        renderer.render(*director.runningScene());
    }
};

void BM_AFrameOfTheChart(benchmark::State& state) {
    startGame();
    OpenChart chart;
    for (auto _ : state)
        chart.frame();
    // Read after the loop, so it describes the last frame only.
    state.counters["damaged share"] = chart.renderer.lastDamageShare();
}
BENCHMARK(BM_AFrameOfTheChart)->Unit(benchmark::kMillisecond);

void BM_TheFrameAfterANodeChangesHands(benchmark::State& state) {
    startGame();
    OpenChart chart;
    long long camp = 1;
    for (auto _ : state) {
        // Cycles 2, 3, 1, so each pass sets a different owner from the pass before and there is a
        // change to draw.
        camp = camp % 3 + 1;
        CountryBattle::instance().setNodeOwner("30", camp);
        chart.frame();
    }
    state.counters["damaged share"] = chart.renderer.lastDamageShare();
}
BENCHMARK(BM_TheFrameAfterANodeChangesHands)->Unit(benchmark::kMillisecond);

void BM_DecodeAndFillAMapReply(benchmark::State& state) {
    startGame();
    // The text is built once, outside the loop, so making and dumping the JSON is not timed. Turn
    // 1 gives every node another "c" value than the startup fill.
    const std::string text =
        nlohmann::json(
            {{"ret", 0}, {"data", {{"countrybattle", mapPart(static_cast<double>(base().serverTime), 1)}}}})
            .dump();
    for (auto _ : state) {
        const auto reply = engine::decodeJson(text);
        // A reply that fails to decode is not filled, and that pass then times the decode alone.
        if (reply) ModelCenter::instance().fill(engine::member(*reply, "data"));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DecodeAndFillAMapReply)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Goals refer to benchmarks by name as text, so renaming a function above means changing its
    // string here too.
    return bench::runWithGoals(
        argc, argv,
        {{"a frame of a 300-node chart with 30 fleets", "BM_AFrameOfTheChart", kMainFrameMs},
         {"the frame after a node changes hands", "BM_TheFrameAfterANodeChangesHands", kMainFrameMs},
         {"decode and fill of a 300-node map reply", "BM_DecodeAndFillAMapReply", kMainFrameMs}},
        {});
}
