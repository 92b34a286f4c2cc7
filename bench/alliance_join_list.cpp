// A frame of the join list of 500 alliances while it scrolls: the rows that come into view are built and
// those that leave it freed, so the counters show the rows built against the 500 holders.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceJoinCardUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kAlliances = 500;
constexpr double kFrame = 1.0 / 60;
// Pixels the list moves a frame: a brisk fling, a new row every few frames.
constexpr double kScrollPerFrame = 24;

// Thirty frames run before the card is handed over, so building the first rows is not part of what
// the caller times.
std::shared_ptr<AllianceJoinCardUi> openList() {
    startBenchGame({.pictureSizes = true, .refreshLoop = true});
    auto& director = engine::Director::instance();
    auto scene = std::make_shared<engine::Scene>();
    director.replaceScene(scene);
    Player::instance().update({{"uid", 1}, {"level", 60}, {"tutorial", 10}, {"country", 1}});
    nlohmann::json alliances = nlohmann::json::array();
    // Ids run from 7000 to 7499 and member counts from 0 to 39 of 40, so no alliance is full.
    // Every third one, from i = 0 on, has the player's country 1.
    for (int i = 0; i < kAlliances; ++i)
        alliances.push_back({{"id", 7000 + i},
                             {"name", "Fleet " + std::to_string(i)},
                             {"level", 1 + i % 30},
                             {"mn", i % 40},
                             {"maxmn", 40},
                             {"pic", 1 + i % 15},
                             {"country", 1 + i % 3},
                             {"atype", 1 + i % 3}});
    // The two ids in apply belong to listed alliances, i = 3 and i = 10.
    Alliance::instance().update({{"alliance_me", nlohmann::json::array()},
                                 {"alliance_list", alliances},
                                 {"myguild", {{"nextt", 0}, {"info", {{"apply", {"7003", "7010"}}}}}}});
    auto card = BaseUi::make<AllianceJoinCardUi>();
    scene->addChild(card);
    for (int i = 0; i < 30; ++i)
        director.mainLoop(kFrame);
    return card;
}

// A holder counts only while its ui() is set; a cell of another type casts to null and is left
// out. The result is rows built, not cells in the list.
std::size_t builtRows(const ListView& list) {
    return static_cast<std::size_t>(
        std::count_if(list.cells().begin(), list.cells().end(), [](const auto& cell) {
            const auto* holder = dynamic_cast<const ListViewCell*>(cell.get());
            return holder && holder->ui();
        }));
}

void BM_AScrollingFrameOfTheJoinList(benchmark::State& state) {
    auto card = openList();
    ListView& list = *card->listView();
    std::size_t most = 0;
    for (auto _ : state) {
        // A step adds 24 to y, and min() ends the climb at 0: from -30 the container goes to -6,
        // then to 0 and not to 18.
        const engine::Vec2 at = list.innerContainerPosition();
        if (at.y >= 0)
            list.jumpToBottom();
        else
            list.setInnerContainerPosition({at.x, std::min(at.y + kScrollPerFrame, 0.0)});
        engine::Director::instance().mainLoop(kFrame);
        // The peak is kept, since rows come and go between frames and the last frame alone could
        // miss it.
        most = std::max(most, builtRows(list));
    }
    state.counters["holders"] = static_cast<double>(list.cells().size());
    state.counters["most rows built"] = static_cast<double>(most);
    // The counters have read the list by now, so the card can go; its removal and the frame after
    // it fall outside the timed loop.
    card->removeFromParent();
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_AScrollingFrameOfTheJoinList);

}  // namespace

BENCHMARK_MAIN();
