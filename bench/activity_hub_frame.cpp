// A frame of the open activity hub on a busy account: 37 tabs, each watching its end, and the accumulated
// recharge page with twelve threshold rows of which only those in view are built. The frame rebuilds
// nothing (the key count and the claimed rows stay); the goal is printed at the end.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchRatios.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "app/ui/active/hub/ActiveDialog.h"
#include "app/ui/active/thresholds/AccchargeUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 40;
constexpr long long kNow = 1'700'000'000;

// Called after base() has been reset and started, so the server time set here is the later write.
// Each activity begins an hour before kNow and ends at least a day after it.
void fillAccount() {
    base().serverTime = kNow;
    static const char* const kKeys[] = {
        "acccharge",    "armydaycharge", "everycharge",    "sevencharge",  "accspend",    "discount",
        "moneytree",    "buybox",        "openbox",        "buycard",      "buypaper",    "warpoint",
        "treasure",     "luckycat",      "newlimship",     "limlevel",     "resetcharge", "limtank",
        "secretlab",    "paintexchange", "newsevencharge", "onermbgift",   "luckyturn",   "turnover",
        "challengenpc", "festival",      "arenapoint",     "paintingslot", "buyofficer",  "wishwell",
        "serverscore"};
    nlohmann::json activities = nlohmann::json::object();
    int seq = 0;
    for (const char* key : kKeys)
        activities[key] = {{"place", 0},          {"seq", ++seq},           {"mshow", seq},
                           {"st", kNow - 3600},   {"et", kNow + 86400 * 3}, {"addgem", 2500},
                           {"hadget", {{"1", 1}}}};
    // The 31 names above are filled up to 37 with extra1 to extra6. The loop tests the object's
    // size, so a name added to the table displaces an extra one and the tab count checked below
    // still holds.
    for (int extra = 1; activities.size() < 37; ++extra)
        activities["extra" + std::to_string(extra)] = {
            {"place", 0}, {"seq", ++seq}, {"mshow", seq}, {"st", kNow - 3600}, {"et", kNow + 86400}};
    nlohmann::json rows = nlohmann::json::object();
    // The thresholds run from 500 to 6000; addgem at 2500 reaches the first five (5 * 500 = 2500).
    for (int n = 1; n <= 12; ++n)
        rows[std::to_string(n)] = {{"gem", n * 500}, {"gift", "4_100|1_2_1076|3_50000"}};
    ModelCenter::instance().fill({{"user", {{"uid", 1}, {"gem", 4321}, {"gold", 123456}}},
                                  {"activitycfg", {{"acccharge", rows}}},
                                  {"activity", activities}});
}

void BM_HubFrame(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count, but
    // startBenchGame() belongs to the process, hence the static. The central object is left out
    // because base() is reset and started below on every call.
    static const bool started = [] {
        startBenchGame({.pictureSizes = true, .central = false});
        return true;
    }();
    (void)started;
    engine::Director::reset();
    auto scene = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    base().reset();
    base().init();
    base().fastTickInit();
    fillAccount();
    auto hub = BaseUi::make<ActiveDialog>(std::string("acccharge"), true);
    hub->show();
    for (int frame = 0; frame < 10; ++frame)
        engine::Director::instance().mainLoop(kFrame);
    auto* page = dynamic_cast<AccchargeUi*>(hub->showView());
    // page is tested for null before its list is read, and the return keeps the code below from
    // using a missing page.
    if (hub->cells().size() != 37 || !page || page->list()->loadedCount() >= 12) {
        state.SkipWithError("the hub did not open on 37 tabs and a partly built page");
        return;
    }
    // A copy, so the check after the loop compares with the tabs as they were, not the live list
    // with itself.
    const auto tabs = hub->cells();
    for (auto _ : state)
        engine::Director::instance().mainLoop(kFrame);
    if (hub->cells() != tabs || hub->showView() != page)
        state.SkipWithError("the hub rebuilt its tabs or page");
    state.counters["rows built"] = static_cast<double>(page->list()->loadedCount());
    engine::Director::reset();
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The name must equal the registered one, or millis() finds nothing and no goal line is
    // printed. The goal is in milliseconds whatever unit the report uses: 1.5 ms would print ratio
    // 0.75 and met.
    return bench::runWithGoals(argc, argv, {{"a frame of the open hub", "BM_HubFrame", 2.0}}, {});
}
