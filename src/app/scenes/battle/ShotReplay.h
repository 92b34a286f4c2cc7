#pragma once
// The firing of a battle replay. A fire timer (every 0.3 s of game time) walks the report one step a shot:
// it counts its ticks and acts on every `fireTickInterval`-th (3 at speed 1, 2 at speed 2), names the
// shooter by the order of fire, marks it with the selection halo, holds the fire while a skill's cut-in
// plays, and hands the step's hits to the shooter and its targets. A per-frame tick drives every unit and
// shakes the field. When the report is used up the end is ordered once, 2 s later (4 s after a skill's
// cut-in), and the result follows 1 s after that; a report without steps ends on its first shot.
//
// Order of fire: each round opens with the attacker when `first` is 0, else with the defender; the turns
// alternate; on its turn a side fires its lowest slot that has neither fired this round nor sunk, and a
// side with none passes the turn for good in that round; when neither has one a new round begins, which
// costs one counted tick. The defender is side 1 (its slot pointer `lFireIndex`), the attacker side 2
// (`rFireIndex`); the hits of a step fall on the fleet opposite its shooter.
//
// It reaches the units and the field through interfaces, so a test drives it without nodes. Its timers run
// on the director's scheduler in game time, under the director's time scale; they are its own and end on
// every way out: the end of the fight, `endAtOnce`, `stop` and its destruction.

#include <array>
#include <functional>
#include <vector>

#include "app/scenes/battle/BattleReport.h"
#include "engine/core/Scheduler.h"

// What the firing uses of one ship on the field.
class ReplayUnit {
  public:
    virtual ~ReplayUnit() = default;
    virtual int side() const = 0;
    virtual int slot() const = 0;
    // Out of the order of fire: sunk, or sure to sink from a hit already fired at it.
    virtual bool spaced() const = 0;
    virtual void markSpace() = 0;
    // Its fatal hit has been launched.
    virtual bool dead() const = 0;
    virtual long long shipClass() const = 0;
    virtual int guns() const = 0;
    virtual void tick(double dt) = 0;
    virtual void setFire(double flashInterval, int num, const std::vector<ReplayUnit*>& targets,
                         bool isSkill) = 0;
    virtual void beAttacked(double delay, ReplayUnit& shooter, const BattleHit& hit, bool second,
                            bool isVirtual) = 0;
    virtual void stopSchedu() = 0;
};

class ShotReplay {
  public:
    // The field and what follows the firing.
    class Host {
      public:
        virtual ~Host() = default;
        // The unit of slot 1 to 8 of side 1 or 2; nullptr for an empty slot.
        virtual ReplayUnit* unit(int side, int slot) const = 0;
        // Takes the selection halo off every unit that carries one; its name returns to the name switch.
        virtual void removeHalos() = 0;
        // Puts the selection halo on the shooter; a skill's halo pops.
        virtual void showHalo(ReplayUnit& shooter, bool isSkill) = 0;
        // A new round began; `shown` is its number capped by the report's rounds.
        virtual void showRound(double shown) = 0;
        // Plays the skill's cut-in and calls `apply` when it ends, unless the fight ended first.
        virtual void playSkillAnimation(std::function<void()> apply, int side, long long skillId,
                                        ReplayUnit& shooter) = 0;
        // The field at the screen centre, its y moved by `dy`.
        virtual void placeField(double dy) = 0;
        virtual void showResultDialog() = 0;
        // The end of a wave-defence fight, which leads to the next wave.
        virtual void attackWave() = 0;
    };

    struct Fight {
        std::vector<BattleStep> steps;
        double round = 1;
        int first = 0;
        int speed = 1;
        bool isAttackWave = false;
    };

    static constexpr double kFireTimerInterval = 0.3;
    static constexpr std::array<int, 2> fireTickIntervalConfig{3, 2};
    static constexpr double kShakeWindow = 0.4;
    static constexpr int kShakeRange = 15;

    explicit ShotReplay(Host& host);
    ~ShotReplay();
    ShotReplay(const ShotReplay&) = delete;
    ShotReplay& operator=(const ShotReplay&) = delete;

    // A new fight: the firing state as at the start, every timer stopped.
    void reset(Fight fight);
    // The fight may start: the next per-frame tick starts the fire timer. Starts the per-frame tick.
    void start();

    void tick(double dt);
    void fireTick();
    // The units hit by the current step, in the step's hit order, each with its hit; hits on an empty slot
    // are left out with a log line.
    std::vector<std::pair<ReplayUnit*, BattleHit>> getBeAttackedTanks(const ReplayUnit& shooter) const;
    // No ship of either fleet is afloat.
    bool isBattleFinished() const;
    // Starts the shake window of side 1 (the defender) or of the attacker (any other side) now.
    void mapShake(int side);

    // Ends the fight at once unless it has ended: stops every timer, a pending end or result and a cut-in's
    // step included, and sets `isBattleEnd`. False when it had ended already.
    bool endAtOnce();
    // Stops and forgets every timer.
    void stop();

    int fireIndex = 0;
    int fireIndexTotal = 0;
    int nextFire = 0;
    int first = 0;
    int lFireIndex = 1;
    int rFireIndex = 1;
    int fireTickIndex = 1;
    int showFireTickInterval = 1;
    int fireTickInterval = fireTickIntervalConfig[0];
    int hhNum = 1;
    double round = 1;
    bool startFire = false;
    bool isSkillPlaying = false;
    bool skip_skill_space = false;
    bool isBattleEnd = false;
    bool isAttackWave = false;
    double l_ShakeStTime = 0;
    double r_ShakeStTime = 0;
    engine::Scheduler::TimerId fireTimer = 0;
    engine::Scheduler::TimerId scheIndex = 0;

  private:
    struct Target {
        int slot;
        BattleHit hit;
    };
    struct Volley {
        int side;
        int slot;
        bool isSkill;
        std::vector<Target> targets;
    };

    ReplayUnit* nextShooter(int side, int& pointer) const;
    void applyStep(const Volley& volley);
    void orderEnd(bool afterCutIn);
    void shakeField();
    void stopFiring();

    Host& host_;
    std::vector<BattleStep> steps_;
    bool endOrdered_ = false;
    unsigned frames_ = 0;
};
