// The members tab of an alliance of 50: a frame with nothing changed, which rebuilds nothing, and the frame
// after the model replaced the own alliance record, which rebuilds the list once.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceMemberCardUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kMembers = 50;
constexpr double kFrame = 1.0 / 60;

// Members are keyed by their uid as text, 100000 to 100049. Member 0 is the player that openTab()
// sets, with po 2 as in the myguild record there; members 1 and 2 get po 1 and the others 0.
nlohmann::json allianceMe() {
    nlohmann::json mds = nlohmann::json::object();
    for (int i = 0; i < kMembers; ++i)
        mds[std::to_string(100000 + i)] = {{"uid", 100000 + i},
                                           {"name", "Sailor " + std::to_string(i)},
                                           {"pic", 1 + i % 5},
                                           {"mililevel", 1 + i % 6},
                                           {"level", 20 + i % 40},
                                           {"warpoint", 1000 * (i + 1)},
                                           {"ctv", i},
                                           {"tctv", 10 * i},
                                           {"po", i == 0 ? 2 : (i < 3 ? 1 : 0)},
                                           {"day", i % 4},
                                           {"joint", 1000 + i}};
    return {{"id", 7001}, {"name", "Loopback Fleet"}, {"mn", kMembers}, {"maxmn", kMembers}, {"mds", mds}};
}

std::shared_ptr<AllianceMemberCardUi> openTab() {
    startBenchGame({.pictureSizes = true, .refreshLoop = true});
    auto& director = engine::Director::instance();
    auto scene = std::make_shared<engine::Scene>();
    director.replaceScene(scene);
    Player::instance().update({{"uid", 100000}, {"level", 60}, {"tutorial", 10}});
    Alliance::instance().update({{"alliance_me", allianceMe()}, {"myguild", {{"po", 2}}}});
    auto card = BaseUi::make<AllianceMemberCardUi>();
    scene->addChild(card);
    // These frames let the opening build happen before a caller takes its first count of builds.
    for (int i = 0; i < 30; ++i)
        director.mainLoop(kFrame);
    return card;
}

// The caller still holds the card, so it outlives its removal and the frame that follows. Call
// this after the timed loop, or both would be measured.
void close(const std::shared_ptr<AllianceMemberCardUi>& card) {
    card->removeFromParent();
    engine::Director::instance().mainLoop(kFrame);
}

void BM_AStillFrameOfTheMembersTab(benchmark::State& state) {
    auto card = openTab();
    // The count may already include the opening build, so only the difference tells of the timed
    // frames; anything but 0 at the end means the figure is not that of a still frame.
    const unsigned builds = card->builds();
    for (auto _ : state)
        engine::Director::instance().mainLoop(kFrame);
    state.counters["rebuilds"] = static_cast<double>(card->builds() - builds);
    close(card);
}
BENCHMARK(BM_AStillFrameOfTheMembersTab);

void BM_TheFrameAfterTheAllianceRecordIsReplaced(benchmark::State& state) {
    auto card = openTab();
    // The same record goes in on each iteration, so the frame answers the replacement and not a
    // changed value.
    const nlohmann::json record = allianceMe();
    const unsigned builds = card->builds();
    for (auto _ : state) {
        // Copying the record into the model is kept out of the time; the figure covers the frame
        // that follows.
        state.PauseTiming();
        Alliance::instance().update({{"alliance_me", record}});
        state.ResumeTiming();
        engine::Director::instance().mainLoop(kFrame);
    }
    // Builds are divided by frames: 200 builds over 200 iterations give 1, one rebuild for each
    // replacement.
    state.counters["rebuilds a frame"] =
        static_cast<double>(card->builds() - builds) / static_cast<double>(state.iterations());
    close(card);
}
BENCHMARK(BM_TheFrameAfterTheAllianceRecordIsReplaced);

}  // namespace

BENCHMARK_MAIN();
