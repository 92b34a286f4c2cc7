// The reward centre's mailbox over 1,000 mails: a still frame, in which the view compares the mail count
// with the one it listed and builds nothing, and a frame while the list scrolls, in which only the rows
// coming into view are built. The counters show the rows built against the 1,000 holders.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/models/SystemReward.h"
#include "app/ui/awardCenter/AwardCenterDialog.h"
#include "app/ui/awardCenter/AwardMailboxUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kMails = 1000;
constexpr long long kNow = 1'700'000'000;
constexpr double kFrame = 1.0 / 60;
constexpr double kScrollPerFrame = 24;

// The body runs once per process. The mails stay in SystemReward for both benchmarks, so each call
// needs only a new dialog.
void start() {
    static bool started = false;
    if (started) return;
    started = true;
    startBenchGame({.pictureSizes = true, .refreshLoop = true});
    engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());
    engine::Director::instance().mainLoop(kFrame);
    // The mails are dated back from this same kNow, so none of them lies ahead of the server time
    // set here.
    base().setServerTime(kNow);
    nlohmann::json mails = nlohmann::json::array();
    for (int i = 0; i < kMails; ++i) {
        // Every third mail, 334 in all, carries 21 and a text, the others 1 or 2 and empty texts.
        // The parentheses close the choice before the joins: i = 9 gives "true|Rival9|9|fk", i = 6
        // gives "false|Rival6|9|fk".
        if (i % 3 == 0)
            mails.push_back({kNow - i * 600, 21, "",
                             (i % 2 ? "true|Rival" : "false|Rival") + std::to_string(i) + "|9|fk", i});
        else
            mails.push_back({kNow - i * 600, i % 2 + 1, "", "", i});
    }
    // readtime lies 3600 s back and the mails are 600 s apart, so i = 0 to 5 are dated after it, i
    // = 6 exactly on it and the rest before.
    SystemReward::instance().update(
        {{"info", nlohmann::json::array()}, {"minfo", mails}, {"readtime", kNow - 3600}});
}

std::shared_ptr<AwardCenterDialog> openMailbox() {
    auto dialog = BaseUi::make<AwardCenterDialog>(2);
    dialog->show();
    for (int i = 0; i < 30; ++i)
        engine::Director::instance().mainLoop(kFrame);
    return dialog;
}

// The tab and the result of the cast are used without a check, so the dialog must already have a
// mailbox tab that is an AwardMailboxUi. The reference is to that tab's own list, so keep the
// dialog while using it.
ListView& mailList(AwardCenterDialog& dialog) {
    return *dynamic_cast<AwardMailboxUi*>(dialog.tabViewComponent()->getTab(AwardCenterDialog::kMailboxTab))
                ->listView();
}

std::size_t builtRows(const ListView& list) {
    return static_cast<std::size_t>(
        std::count_if(list.cells().begin(), list.cells().end(), [](const auto& cell) {
            const auto* holder = dynamic_cast<const ListViewCell*>(cell.get());
            return holder && holder->ui();
        }));
}

void BM_AStillFrameOfTheMailbox(benchmark::State& state) {
    start();
    auto dialog = openMailbox();
    for (auto _ : state)
        engine::Director::instance().mainLoop(kFrame);
    // One count after the loop is enough, as a still frame builds nothing. It is taken before
    // close(), while the mailbox is still open.
    state.counters["rows built"] = static_cast<double>(builtRows(mailList(*dialog)));
    dialog->close();
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_AStillFrameOfTheMailbox);

void BM_AScrollingFrameOfTheMailbox(benchmark::State& state) {
    start();
    auto dialog = openMailbox();
    ListView& list = mailList(*dialog);
    std::size_t most = 0;
    for (auto _ : state) {
        const engine::Vec2 at = list.innerContainerPosition();
        if (at.y >= 0)
            list.jumpToBottom();
        else
            list.setInnerContainerPosition({at.x, std::min(at.y + kScrollPerFrame, 0.0)});
        engine::Director::instance().mainLoop(kFrame);
        // Tracked on every frame, because the number of rows in view changes as the list moves and
        // the counter should give the highest.
        most = std::max(most, builtRows(list));
    }
    state.counters["holders"] = static_cast<double>(list.cells().size());
    state.counters["most rows built"] = static_cast<double>(most);
    // Closing comes after both counters, which read through the list reference.
    dialog->close();
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_AScrollingFrameOfTheMailbox);

}  // namespace

BENCHMARK_MAIN();
