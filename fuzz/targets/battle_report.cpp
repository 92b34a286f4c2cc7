// Battle reports (app/scenes/battle/BattleReport) and their replay (ShotReplay): a fight command's reply
// read, and its shots fired on a field of stand-in ships until the fight ends.
//
// Properties beyond not crashing:
// - every shot's hits fall on slots 1 to 8; the fleets hold ships with hit points above 0 only;
// - a replay ends once: whatever the report holds (no steps, steps past the fleets, skills, hits on empty
//   slots), the result is ordered exactly once, within the time its steps can take, and nothing fires
//   after it.

#include <algorithm>
#include <map>
#include <memory>

#include "FuzzTarget.h"
#include "app/scenes/battle/BattleReport.h"
#include "app/scenes/battle/ShotReplay.h"
#include "engine/scene/Director.h"

namespace {

// Steps past these are cut, so that an input replays in bounded time.
constexpr std::size_t kMostSteps = 64;
constexpr double kFrame = 0.05;

class Ship : public ReplayUnit {
  public:
    Ship(int side, int slot) : side_(side), slot_(slot) {}
    int side() const override { return side_; }
    int slot() const override { return slot_; }
    bool spaced() const override { return spaced_; }
    void markSpace() override { spaced_ = true; }
    bool dead() const override { return false; }
    long long shipClass() const override { return 1; }
    int guns() const override { return 1; }
    void tick(double) override {}
    void setFire(double, int, const std::vector<ReplayUnit*>&, bool) override { ++shots; }
    void beAttacked(double, ReplayUnit&, const BattleHit& hit, bool, bool) override {
        fuzz::require(hit.slot >= 1 && hit.slot <= BattleReport::kSlots, "a hit falls on slots 1 to 8");
    }
    void stopSchedu() override {}
    int shots = 0;

  private:
    int side_, slot_;
    bool spaced_ = false;
};

class Field : public ShotReplay::Host {
  public:
    ReplayUnit* unit(int side, int slot) const override {
        auto found = ships.find({side, slot});
        return found == ships.end() ? nullptr : found->second.get();
    }
    void removeHalos() override {}
    void showHalo(ReplayUnit&, bool) override {}
    void showRound(double) override {}
    void playSkillAnimation(std::function<void()> apply, int, long long, ReplayUnit&) override { apply(); }
    void placeField(double) override {}
    void showResultDialog() override { ++results; }
    void attackWave() override { ++results; }
    int shots() const {
        int all = 0;
        for (const auto& [at, ship] : ships)
            all += ship->shots;
        return all;
    }

    std::map<std::pair<int, int>, std::unique_ptr<Ship>> ships;
    int results = 0;
};

void run(std::string_view input) {
    BattleReport report = BattleReport::read(fuzz::withTimes(input));
    if (report.report.size() > kMostSteps) report.report.resize(kMostSteps);
    Field field;
    for (int k = 1; k <= BattleReport::kSlots; ++k) {
        for (const auto& [side, fleet] : {std::pair{1, &report.definfo}, std::pair{2, &report.attinfo}}) {
            const auto& slot = BattleReport::slot(*fleet, k);
            if (!slot) continue;
            fuzz::require(slot->hp > 0, "a fleet holds ships with hit points only");
            field.ships[{side, k}] = std::make_unique<Ship>(side, k);
        }
    }
    const std::size_t steps = report.report.size();
    const int speed = report.attSpd >= report.defSpd ? 1 : 2;
    auto replay = std::make_unique<ShotReplay>(field);
    replay->reset({std::move(report.report), std::clamp(report.round, 1.0, 30.0),
                   report.attSpd >= report.defSpd ? 0 : 1, speed, false});
    replay->start();
    // Each step takes at most two counted ticks (one opens a round) of at most three fire ticks; the end
    // waits at most 4 s and the result 1 s more.
    const double bound = static_cast<double>(steps + 2) * 2 * 3 * ShotReplay::kFireTimerInterval + 4 + 1 + 2;
    auto& director = engine::Director::instance();
    for (double time = 0; time < bound && field.results == 0; time += kFrame)
        director.mainLoop(kFrame);
    fuzz::require(field.results == 1, "a replay orders its result within its steps' time");
    const int shots = field.shots();
    for (int frame = 0; frame < 100; ++frame)
        director.mainLoop(kFrame);
    fuzz::require(field.results == 1, "a replay orders its result once");
    fuzz::require(field.shots() == shots, "nothing fires after the end");
    fuzz::require(replay->isBattleEnd, "the replay knows it ended");
}

const fuzz::Targets::Registration registration{
    {"battle_report",
     {"res/testserver/**/game/*.json", "res/testserver/**/game/*/*.json", "res/battle/*.json"},
     run}};

}  // namespace
