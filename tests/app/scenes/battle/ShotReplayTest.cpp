/*
 * Checks when and in which order the replay of a fight report fires, by running it frame by frame
 * against a recording field instead of ships on screen. A case puts units into Field, hands the
 * steps to ShotReplay and runs the engine's main loop; the replay calls back into Field and its
 * units, which append text lines to trace and hits for comparison. Field's clock is stepped by the
 * same scheduler and stamps each trace line, so the times are game time from the fight's first
 * frame.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/scenes/battle/ShotReplay.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kDefender = 1;
constexpr int kAttacker = 2;
// As the first value of a step this makes it a skill step, where the plain steps here carry 1.
// SetUp registers the skill's configuration under the same number.
constexpr long long kSkill = 900;

std::string unitName(int side, int slot) {
    return (side == kAttacker ? "A" : "D") + std::to_string(slot);
}

// The firing's stand-ins for the field: units that note what they are told, and a host that notes the
// round, the halo, the cut-ins and the end, each with the fight's game time.
class Field : public ShotReplay::Host {
  public:
    class Unit : public ReplayUnit {
      public:
        // The unit keeps a reference to the Field it reports to, so it must be added to the very
        // Field that the replay uses.
        Unit(Field& field, int side, int slot, long long shipClass)
            : field_(field), side_(side), slot_(slot), class_(shipClass) {}
        int side() const override { return side_; }
        int slot() const override { return slot_; }
        bool spaced() const override { return space; }
        void markSpace() override { space = true; }
        // Sinking is modelled by spaced() alone: a unit whose space is set still answers false
        // here.
        bool dead() const override { return false; }
        long long shipClass() const override { return class_; }
        int guns() const override { return class_ == 1 || class_ == 2 || class_ == 5 || class_ == 6 ? 2 : 1; }
        void tick(double) override { ++ticks; }
        // Writes one line per firing, such as "A1>D1,D3" or "D1 skill>A1". The comma is chosen by
        // comparing with the last target, which holds as long as no ship is listed twice.
        void setFire(double, int num, const std::vector<ReplayUnit*>& targets, bool isSkill) override {
            std::string line = unitName(side_, slot_) + (isSkill ? " skill>" : ">");
            for (auto* t : targets)
                line += unitName(t->side(), t->slot()) + (t == targets.back() ? "" : ",");
            field_.note(line);
        }
        // Goes to hits, not to trace: the line carries the delay handed over with the hit and no
        // game time.
        void beAttacked(double delay, ReplayUnit& shooter, const BattleHit& hit, bool second,
                        bool isVirtual) override {
            char line[96];
            std::snprintf(line, sizeof line, "%s hit %.2f%s%s", unitName(side_, slot_).c_str(), delay,
                          second ? " second" : "", isVirtual ? " virtual" : "");
            field_.hits.push_back(line);
        }
        void stopSchedu() override {}

        bool space = false;
        int ticks = 0;

      private:
        Field& field_;
        int side_, slot_;
        long long class_;
    };

    // Replaces a ship already in the slot by a fresh one, afloat and with no ticks; a pointer from
    // an earlier get() then dangles.
    void add(int side, int slot, long long shipClass = 1) {
        units_[{side, slot}] = std::make_unique<Unit>(*this, side, slot, shipClass);
    }
    // The same lookup as unit(), but typed as Unit so that a test can set space or read ticks;
    // null for a slot without a ship.
    Unit* get(int side, int slot) {
        auto it = units_.find({side, slot});
        return it == units_.end() ? nullptr : it->second.get();
    }

    ReplayUnit* unit(int side, int slot) const override {
        auto it = units_.find({side, slot});
        return it == units_.end() ? nullptr : it->second.get();
    }
    void removeHalos() override {}
    void showHalo(ReplayUnit&, bool) override {}
    void showRound(double shown) override {
        char line[32];
        std::snprintf(line, sizeof line, "round %g", shown);
        note(line);
    }
    // Notes the cut-in at once but runs apply 7/3 s later, so a cut-in at 1.4 has its shot at 3.7.
    // The lambda holds its own copy of apply, as the parameter is gone by then.
    void playSkillAnimation(std::function<void()> apply, int, long long skillId, ReplayUnit&) override {
        note("cut-in " + std::to_string(skillId));
        // The presentation's charge and cut-in at speed 1.
        engine::Director::instance().scheduler().scheduleOnce([apply](double) { apply(); }, 1.0 / 3 + 2,
                                                              this);
    }
    void placeField(double dy) override { placed.push_back(dy); }
    void showResultDialog() override { note("result"); }
    void attackWave() override { note("wave"); }

    // The stamp is rounded to a tenth and ends at the line's first space, where the order-of-fire
    // test cuts it off.
    void note(const std::string& what) {
        char time[16];
        std::snprintf(time, sizeof time, "%.1f ", now - startedAt);
        trace.push_back(time + what);
    }

    double now = 0;
    double startedAt = 0;
    std::vector<std::string> trace;
    std::vector<std::string> hits;
    std::vector<double> placed;

  private:
    std::map<std::pair<int, int>, std::unique_ptr<Unit>> units_;
};

// Takes the hit points left before the critical flag, the reverse of their order in BattleHit.
BattleHit hit(int slot, double damage, double left, int critical = 0) {
    return {slot, damage, critical, left};
}

// The worked example of the order of fire: the attacker in slots 1 and 2, the defender in 1 and 3, the
// attacker faster; two rounds.
std::vector<BattleStep> workedExample() {
    // A1 hits D1 and misses D3; D1 sinks A2; A1 has fired and A2 is sunk, so D3 fires next. In
    // round 2 A1 sinks D1, which leaves the last step to D3, and that sinks A1.
    return {{1, {hit(1, 500, 700), hit(3, 0, 900)}},
            {1, {hit(2, 1200, 0, 1)}},
            {1, {hit(1, 300, 400)}},
            {1, {hit(1, 700, 0)}},
            {1, {hit(1, 400, 0)}}};
}

class ShotReplayTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
        GameConfigStore::instance().loadAll();
        GameConfigStore::instance().set("skillCfg", std::to_string(kSkill),
                                        {{"actionRate", 5000}, {"baseSkill", 900}});
        // Game time as the fight sees it, ahead of every other per-frame callback.
        engine::Director::instance().scheduler().scheduleUpdate([this](double dt) { field.now += dt; },
                                                                nullptr, INT_MIN);
    }

    // The scale must be set before startedAt is taken: the first frame advances now by kFrame
    // times the scale, and this offset makes that frame read 0.0 at either speed.
    void fight(std::vector<BattleStep> steps, double round, int first = 0, int speed = 1) {
        replay.reset({std::move(steps), round, first, speed, false});
        replay.start();
        engine::Director::instance().setTimeScale(speed == 2 ? 1.4 : 1);
        field.startedAt = field.now + kFrame * engine::Director::instance().timeScale();
    }
    // Counts game time, so a scale of 1.4 needs fewer frames for the same span. The 1e-9 absorbs
    // the rounding of summed frames, and the frame limit ends the loop if the clock stands still.
    void runFor(double gameSeconds) {
        const double until = field.now + gameSeconds;
        for (int frame = 0; frame < 100000 && field.now < until - 1e-9; ++frame)
            engine::Director::instance().mainLoop(kFrame);
    }

    // Declared before replay, which is constructed from it, so it is built first and destroyed
    // last.
    Field field;
    ShotReplay replay{field};
};

TEST_F(ShotReplayTest, TheWorkedExampleFiresA1D1D3A1D3OnTheCountedTicksOfEachSpeed) {
    struct Case {
        int speed;
        std::vector<std::string> trace;
        int rounds;
    };
    // The shooter search goes on while the end is awaited, so rounds still begin, shown as at most 2.
    const std::vector<Case> cases = {
        {1,
         {"0.3 A1>D1,D3", "1.2 D1>A2", "2.1 D3>A1", "3.0 round 2", "3.6 A1>D1", "4.5 D3>A1", "5.4 round 2",
          "7.5 result"},
         3},
        {2,
         {"0.0 A1>D1,D3", "0.6 D1>A2", "1.2 D3>A1", "1.8 round 2", "2.1 A1>D1", "2.7 D3>A1", "3.3 round 2",
          "4.2 round 2", "5.7 result"},
         4},
    };
    // The field is kept between the speeds: the trace is cleared, add puts fresh ships over the
    // sunk ones, and fight moves startedAt so that the times begin near zero again.
    for (const auto& c : cases) {
        field.trace.clear();
        for (int slot : {1, 2})
            field.add(kAttacker, slot);
        for (int slot : {1, 3})
            field.add(kDefender, slot);
        fight(workedExample(), 2, 0, c.speed);
        // The end comes 2 s after the last shot, at 4.5 + 2 = 6.5 or 2.7 + 2 = 4.7. The two runs
        // stop just before and just after it; the result follows 1 s later.
        runFor(c.speed == 1 ? 6.45 : 4.65);
        EXPECT_FALSE(replay.isBattleEnd) << "speed " << c.speed;
        runFor(0.1);
        EXPECT_TRUE(replay.isBattleEnd) << "speed " << c.speed;
        EXPECT_FALSE(engine::Director::instance().scheduler().isScheduled(replay.fireTimer));
        runFor(5);
        EXPECT_EQ(field.trace, c.trace) << "speed " << c.speed;
        // The first round writes no line, so the count is one more than the round lines: 2 + 1 at
        // speed 1, 3 + 1 at speed 2.
        EXPECT_EQ(replay.hhNum, c.rounds);
    }
}

TEST_F(ShotReplayTest, TheStepsHitsGoToTheOppositeFleetWithTheirDelaysAndGuns) {
    // A two-gun shell ship hitting three ships sends the even hits from its second gun; with one target
    // it adds a silent shell from its second gun; a torpedo ship's hits start from 0.6 s.
    field.add(kAttacker, 1, 1);
    field.add(kDefender, 1, 7);
    for (int slot : {2, 3})
        field.add(kDefender, slot, 3);
    // After A1 and D1, the attacker has no ship left to fire, so D2 takes the third step and D3
    // the empty fourth. The fifth therefore opens round 2 with A1 and its single target.
    fight({{1, {hit(1, 10, 90), hit(2, 10, 90), hit(3, 10, 90)}},
           {1, {hit(1, 10, 90)}},
           {1, {hit(1, 10, 80)}},
           {1, {}},
           {1, {hit(1, 5, 80)}}},
          2);
    runFor(8);
    EXPECT_EQ(field.hits,
              (std::vector<std::string>{"D1 hit 0.22", "D2 hit 0.34 second", "D3 hit 0.46", "A1 hit 0.72",
                                        "A1 hit 0.82", "D1 hit 0.22", "D1 hit 0.22 second virtual"}));
}

TEST_F(ShotReplayTest, TheOrderOfFireFollowsSpeedsSpentSidesAndSunkShips) {
    struct Case {
        const char* what;
        std::vector<int> attackers, defenders;
        // 0 lets the attacker open each round, 1 the defender.
        int first;
        std::vector<BattleStep> steps;
        std::vector<std::string> shooters;
    };
    // Both hold the same values: a hit names only a slot, and its side follows from who shoots.
    // The two names just tell whose turn is meant.
    const BattleStep onD1{1, {hit(1, 1, 99)}};
    const BattleStep onA1{1, {hit(1, 1, 99)}};
    const std::vector<Case> cases = {
        {"the defender opens every round when faster",
         {1},
         {1, 2},
         1,
         {onA1, onD1, onA1, onA1, onD1, onA1},
         {"D1>A1", "A1>D1", "D2>A1", "D1>A1", "A1>D1", "D2>A1"}},
        {"a spent side passes its turns to the other",
         {1, 2, 3},
         {1},
         0,
         {onD1, onA1, onD1, onD1},
         {"A1>D1", "D1>A1", "A2>D1", "A3>D1"}},
        {"a ship sunk by an earlier step is skipped",
         {1},
         {1, 2, 3},
         0,
         {{1, {hit(2, 50, 0)}}, onA1, onA1, onD1, onA1},
         {"A1>D2", "D1>A1", "D3>A1", "A1>D1", "D1>A1"}},
        {"a step without hits uses its shooter's turn",
         {1, 2},
         {1},
         0,
         {{1, {}}, onA1, onD1},
         {"D1>A1", "A2>D1"}},
        {"a hit on an empty slot is dropped and a step with no ship left uses its turn",
         {1},
         {1},
         0,
         {{1, {hit(5, 10, 90)}}, onA1, {1, {hit(1, 3, 97), hit(6, 3, 0)}}},
         {"D1>A1", "A1>D1"}},
    };
    for (const auto& c : cases) {
        // Assignment empties the field and zeroes its clock but leaves the object replay was built
        // on in place. Units are added afterwards so that they refer to this field.
        field = Field();
        for (int slot : c.attackers)
            field.add(kAttacker, slot);
        for (int slot : c.defenders)
            field.add(kDefender, slot);
        fight(c.steps, 5, c.first);
        // At speed 1 a turn takes 0.9 s; the 4 s more cover the 0.3 s before the first shot and
        // the extra 0.6 s at each change of round.
        runFor(0.9 * static_cast<double>(c.steps.size()) + 4);
        std::vector<std::string> shooters;
        for (const auto& line : field.trace)
            if (line.find('>') != std::string::npos) shooters.push_back(line.substr(line.find(' ') + 1));
        EXPECT_EQ(shooters, c.shooters) << c.what;
    }
}

// A fight answered with no steps (an empty or missing report) and a ship afloat on each side orders its
// end on its first shot and shows its result once, at both speeds and as a wave's end; the rounds go on
// being counted while the end waits, as after a last step.
TEST_F(ShotReplayTest, AReportWithoutStepsEndsOnItsFirstShotWithOneResult) {
    // The end is ordered on the first shot, at 0.3 s or 0.0 s. With 2 s to the end and 1 s to the
    // result that gives 3.3 and 3.0; a wave skips the last second and reports at 2.3.
    struct Case {
        int speed;
        bool wave;
        std::vector<std::string> trace;
    } cases[] = {
        {1, false, {"2.1 round 2", "3.3 result"}},
        {2, false, {"1.2 round 2", "3.0 result"}},
        {1, true, {"2.1 round 2", "2.3 wave"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << (c.wave ? ", a wave" : ""));
        field = Field();
        field.add(kAttacker, 1);
        field.add(kDefender, 1);
        replay.reset({{}, 3, 0, c.speed, c.wave});
        replay.start();
        // Unlike fight(), this keeps the scale at 1 for speed 2 as well, so startedAt needs only a
        // plain kFrame.
        engine::Director::instance().setTimeScale(1);
        field.startedAt = field.now + kFrame;
        runFor(60);
        EXPECT_TRUE(replay.isBattleEnd);
        EXPECT_EQ(field.trace, c.trace);
    }
}

TEST_F(ShotReplayTest, RoundsBeyondTheReportsShowItsLastRoundAndTheUsedUpReportEnds) {
    field.add(kAttacker, 1);
    field.add(kDefender, 1);
    // The third step is fired in round 2 although the report gives one round, so the round number
    // limits what is shown, not what is fired. D1's turn at 3.6 finds no step and passes silently.
    fight({{1, {hit(1, 10, 990)}}, {1, {hit(1, 10, 980)}}, {1, {hit(1, 10, 970)}}}, 1);
    runFor(60);
    EXPECT_EQ(field.trace, (std::vector<std::string>{"0.3 A1>D1", "1.2 D1>A1", "2.1 round 1", "2.7 A1>D1",
                                                     "4.5 round 1", "5.7 result"}));
}

TEST_F(ShotReplayTest, AFleetSunkByTheLastStepEndsOnTimeAndBothSunkEndTheSearchAtOnce) {
    field.add(kAttacker, 1);
    field.add(kDefender, 1);
    field.add(kDefender, 2);
    // Only D1 is sunk and D2 stays afloat, so the end comes from the used-up report, at 0.3 + 2 =
    // 2.3 s, while isBattleFinished() remains false.
    fight({{1, {hit(1, 99, 0)}}}, 1);
    runFor(2.25);
    EXPECT_FALSE(replay.isBattleEnd);
    runFor(0.1);
    EXPECT_TRUE(replay.isBattleEnd);
    EXPECT_FALSE(replay.isBattleFinished());

    field = Field();
    field.add(kAttacker, 1);
    field.add(kDefender, 1);
    // With both ships sunk beforehand the step is never fired and no further round is counted;
    // only the result appears, at 0.3 + 2 + 1 s.
    field.get(kAttacker, 1)->space = true;
    field.get(kDefender, 1)->space = true;
    fight({{1, {hit(1, 99, 0)}}}, 1);
    EXPECT_TRUE(replay.isBattleFinished());
    runFor(3.4);
    EXPECT_EQ(field.trace, (std::vector<std::string>{"3.3 result"}));
}

TEST_F(ShotReplayTest, ASkillStepHoldsTheFireTimerThenSkipsOneTickAndALastSkillWaitsFourSeconds) {
    field.add(kAttacker, 1);
    field.add(kDefender, 1);
    const BattleStep plain{1, {hit(1, 1, 99)}};
    // The last skill's tick falls at 6.3 s: cut-in at 6.5, shot at 6.5 + 7/3 = 8.8, end at 6.3 + 4
    // = 10.3, result at 11.3.
    fight({plain, {kSkill, {hit(1, 1, 98)}}, plain, {kSkill, {hit(1, 1, 97)}}}, 2);
    runFor(20);
    // The skill's cut-in is ordered 0.2 s after its tick and applies 7/3 s later; the ticks in between are
    // not counted and the first after it is skipped, so the round ends at 4.8 s, not 3.0 s. The last step
    // is a skill: the end comes 4 s after its tick, the result 1 s later.
    EXPECT_EQ(field.trace, (std::vector<std::string>{"0.3 A1>D1", "1.4 cut-in 900", "3.7 D1 skill>A1",
                                                     "4.8 round 2", "5.4 A1>D1", "6.5 cut-in 900",
                                                     "8.8 D1 skill>A1", "9.9 round 2", "11.3 result"}));
}

TEST_F(ShotReplayTest, EndingAtOnceStopsAPendingCutInAndTheOrderedEnd) {
    field.add(kAttacker, 1);
    field.add(kDefender, 1);
    fight({{kSkill, {hit(1, 1, 0)}}}, 1);
    // Stops between the skill's tick at 0.3 s and its cut-in at 0.5 s, so the skill already counts
    // as playing while nothing has been noted. Its hit would leave D1 no hit points, yet D1 must
    // stay afloat.
    runFor(0.35);
    EXPECT_TRUE(replay.isSkillPlaying);
    EXPECT_TRUE(replay.endAtOnce());
    EXPECT_FALSE(replay.endAtOnce());
    runFor(10);
    EXPECT_EQ(field.trace, (std::vector<std::string>{}));
    EXPECT_FALSE(field.get(kDefender, 1)->space);
    // 0.35 s is 21 frames; the 10 s after the end add no tick.
    EXPECT_EQ(field.get(kAttacker, 1)->ticks, 21);
}

TEST_F(ShotReplayTest, ASinkingShakesItsSidesFieldForFourTenthsOfDeviceTimeOnEverySecondFrame) {
    field.add(kAttacker, 1);
    fight({}, 1);
    // The shake is timed by this clock, not by game time, so each frame must advance it by hand;
    // runFor would leave it standing. The 36 frames last 0.6 s, well past the 0.4 s window.
    auto& clock = *testing_support::fakes().clock;
    replay.mapShake(kDefender);
    for (int frame = 0; frame < 36; ++frame) {
        clock.advance(kFrame);
        engine::Director::instance().mainLoop(kFrame);
    }
    // Frames 2, 4, ... 24 fall in the window (the 24th at its very edge), the next one brings the field back.
    ASSERT_GE(field.placed.size(), 12u);
    // Twelve shaken frames and the return make 13 entries, or 12 if the frame at the edge already
    // falls outside. The loop below leaves out the last entry, which is the return to 0.
    ASSERT_LE(field.placed.size(), 13u);
    for (std::size_t n = 0; n + 1 < field.placed.size(); ++n) {
        EXPECT_LE(std::abs(field.placed[n]), 15) << n;
        EXPECT_EQ(field.placed[n], std::round(field.placed[n])) << n;
    }
    EXPECT_EQ(field.placed.back(), 0);
    EXPECT_EQ(replay.r_ShakeStTime, 0);
}

}  // namespace
