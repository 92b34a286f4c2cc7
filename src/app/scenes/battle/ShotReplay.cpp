/*
 * Replays a fight's recorded steps as timed shots. `fireTick` picks the next shooter,
 * `getBeAttackedTanks` pairs the current step's hits with units, and `applyStep` launches them, at
 * once for a plain shot or from the cut-in's callback for a skill. Between these stages a volley
 * travels as sides and slots, not unit pointers, so units are looked up again when it lands.
 * `reset` has to load a fight before `start` lets it run, and `orderEnd` leads to the result or
 * the next wave.
 */
#include "app/scenes/battle/ShotReplay.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/scenes/battle/BattleWeapons.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kDefender = 1;
constexpr int kAttacker = 2;
// A slot pointer with this value makes the loop in `nextShooter` end at once, which keeps the side
// out until a new round sets its pointer back to 1.
constexpr int kSpent = BattleReport::kSlots + 1;
constexpr double kHaloDelay = 0.2;
constexpr double kFlashInterval = 0.02;
constexpr double kEndWait = 2;
constexpr double kEndWaitAfterCutIn = 4;
constexpr double kResultDelay = 1;

engine::Scheduler& scheduler() {
    return engine::Director::instance().scheduler();
}

// A skill whose `actionRate` is above 0 is a special skill with a cut-in; an unknown skill is a plain shot.
bool isSpecialSkill(long long skill) {
    const auto& row = skillCfg::get(std::to_string(skill));
    return engine::numberOr(engine::member(row, "actionRate"), 0) > 0;
}

}  // namespace

ShotReplay::ShotReplay(Host& host) : host_(host) {}

// The scheduled callbacks capture `this`, so they have to go before the object does; `existing`
// may give null, when there is no scheduler left to clear.
ShotReplay::~ShotReplay() {
    if (auto* director = engine::Director::existing()) director->scheduler().unscheduleAllFor(this);
}

void ShotReplay::reset(Fight fight) {
    // Comes first so that a pending end, result or cut-in of the previous fight can't run on the
    // new state.
    stop();
    steps_ = std::move(fight.steps);
    round = fight.round;
    first = fight.first;
    isAttackWave = fight.isAttackWave;
    // The clamp keeps the table index at 0 or 1: a speed of 5 counts as 2 and gives an interval of
    // 2 ticks, a speed of 0 counts as 1 and gives 3.
    showFireTickInterval = std::clamp(fight.speed, 1, 2);
    fireTickInterval = fireTickIntervalConfig[static_cast<std::size_t>(showFireTickInterval - 1)];
    fireIndex = 0;
    fireIndexTotal = 0;
    nextFire = 0;
    lFireIndex = 1;
    rFireIndex = 1;
    // Since `fireTick` counts before it tests, the first call sees 2: at speed 2 it fires at once,
    // at speed 1 the first shot comes one timer tick later, on 3.
    fireTickIndex = 1;
    hhNum = 1;
    startFire = false;
    isSkillPlaying = false;
    skip_skill_space = false;
    isBattleEnd = false;
    l_ShakeStTime = 0;
    r_ShakeStTime = 0;
    endOrdered_ = false;
    frames_ = 0;
}

// A second call keeps the per-frame tick already running, but it raises `startFire` again, and the
// next tick then sets the replay back to step 1.
void ShotReplay::start() {
    startFire = true;
    if (!scheIndex) scheIndex = scheduler().scheduleUpdate([this](double dt) { tick(dt); }, this);
}

void ShotReplay::tick(double dt) {
    if (isBattleEnd) return;
    if (startFire) {
        startFire = false;
        fireIndex = 1;
        fireIndexTotal = static_cast<int>(steps_.size());
        // Called directly because the timer's own first call comes only after a full interval.
        fireTick();
        if (!isBattleEnd && !fireTimer)
            fireTimer = scheduler().schedule([this](double) { fireTick(); }, kFireTimerInterval, this);
    }
    for (int side : {kDefender, kAttacker})
        for (int slot = 1; slot <= BattleReport::kSlots; ++slot)
            if (auto* unit = host_.unit(side, slot)) unit->tick(dt);
    // The field is moved on every second frame only.
    if (++frames_ % 2 == 0) shakeField();
}

// A start time of 0 means no shake. Both times move the same field, so when both are set the
// second one handled, `r_ShakeStTime`, decides its place for this frame.
void ShotReplay::shakeField() {
    const double now = getMS();
    for (double* started : {&l_ShakeStTime, &r_ShakeStTime}) {
        if (*started == 0) continue;
        if (now - *started <= kShakeWindow) {
            host_.placeField(static_cast<double>(getRandomInt(-kShakeRange, kShakeRange)));
        } else {
            host_.placeField(0);
            *started = 0;
        }
    }
}

// Here `r` belongs to the defender and `l` to the attacker, the reverse of the fire pointers,
// where `lFireIndex` is the defender's. A call during a running shake starts its window anew.
void ShotReplay::mapShake(int side) {
    (side == kDefender ? r_ShakeStTime : l_ShakeStTime) = getMS();
}

// The pointer moves just past the ship found: from 3, with slot 3 empty and slot 4 spaced, slot 5
// fires and the pointer becomes 6. When no ship is found the pointer stays, and the caller marks
// the side as spent.
ReplayUnit* ShotReplay::nextShooter(int side, int& pointer) const {
    for (int slot = std::max(pointer, 1); slot <= BattleReport::kSlots; ++slot) {
        auto* unit = host_.unit(side, slot);
        if (unit && !unit->spaced()) {
            pointer = slot + 1;
            return unit;
        }
    }
    return nullptr;
}

void ShotReplay::fireTick() {
    // This test and the next come before the count, so ticks during a cut-in, and the first one
    // after it, don't bring the next shot nearer.
    if (isSkillPlaying) return;
    if (skip_skill_space) {
        skip_skill_space = false;
        return;
    }
    ++fireTickIndex;
    if (fireTickIndex % fireTickInterval != 0) return;
    if (nextFire == 0) {
        nextFire = first == 0 ? kAttacker : kDefender;
        lFireIndex = 1;
        rFireIndex = 1;
    }
    host_.removeHalos();

    const int side = nextFire;
    const int other = side == kDefender ? kAttacker : kDefender;
    int& own = side == kDefender ? lFireIndex : rFireIndex;
    int& others = side == kDefender ? rFireIndex : lFireIndex;
    ReplayUnit* shooter = nextShooter(side, own);
    if (shooter) {
        nextFire = other;
    } else {
        // `nextFire` isn't changed on this path: the spent side keeps the turn, finds no ship
        // again at the next shot and lets the other side fire until that one is spent too.
        own = kSpent;
        shooter = nextShooter(other, others);
    }
    if (!shooter) {
        if (isBattleFinished()) {
            orderEnd(false);
            return;
        }
        // The inner call only counts. `fireTickIndex` has just been a multiple of 2 or 3, so one
        // more is not, and the call returns at that test without firing. At interval 3 the new
        // round's first shot thus comes after two timer ticks, not three.
        nextFire = 0;
        fireTick();
        ++hhNum;
        // In a report of 3 rounds a fourth round still shows 3.
        host_.showRound(std::min(static_cast<double>(hhNum), round));
        return;
    }

    // A report used up (or without steps) while ships are afloat on both sides still ends the fight.
    if (fireIndex > fireIndexTotal) {
        orderEnd(false);
        return;
    }
    // A shooter that is dead loses its turn but uses up no step, as `fireIndex` moves further
    // down.
    if (fireIndex < 1 || shooter->dead()) return;
    const BattleStep& step = steps_[static_cast<std::size_t>(fireIndex - 1)];
    // Has to run before `fireIndex` moves on, because it reads the step through that index.
    auto hit = getBeAttackedTanks(*shooter);
    ++fireIndex;
    bool cutIn = false;
    // A step with no unit to hit is used up without a halo or a shot.
    if (!hit.empty()) {
        Volley volley{shooter->side(), shooter->slot(), isSpecialSkill(step.skill), {}};
        for (const auto& [unit, data] : hit)
            volley.targets.push_back({unit->slot(), data});
        host_.showHalo(*shooter, volley.isSkill);
        if (volley.isSkill) {
            cutIn = true;
            // Set now, not when the cut-in begins, so that no tick can fire during the halo's 0.2
            // s lead.
            isSkillPlaying = true;
            skip_skill_space = true;
            const long long skill = step.skill;
            scheduler().scheduleOnce(
                [this, volley, skill](double) {
                    auto* unit = host_.unit(volley.side, volley.slot);
                    if (!unit) return;
                    host_.playSkillAnimation(
                        [this, volley] {
                            isSkillPlaying = false;
                            applyStep(volley);
                        },
                        volley.side, skill, *unit);
                },
                kHaloDelay, this);
        } else {
            applyStep(volley);
        }
    }
    // Tested right after the step is taken, so the last step orders the end on its own tick, with
    // the longer wait if its cut-in has still to play.
    if (fireIndex > fireIndexTotal) orderEnd(cutIn);
}

std::vector<std::pair<ReplayUnit*, BattleHit>> ShotReplay::getBeAttackedTanks(
    const ReplayUnit& shooter) const {
    std::vector<std::pair<ReplayUnit*, BattleHit>> targets;
    if (fireIndex < 1 || fireIndex > fireIndexTotal) return targets;
    const int opposite = shooter.side() == kDefender ? kAttacker : kDefender;
    for (const auto& hit : steps_[static_cast<std::size_t>(fireIndex - 1)].hits) {
        if (auto* unit = host_.unit(opposite, hit.slot))
            targets.emplace_back(unit, hit);
        else
            engine::log("battle report: step ", fireIndex, " hits slot ", hit.slot, " of side ", opposite,
                        ", where no ship is; the hit is dropped");
    }
    return targets;
}

// Runs for a skill only after its cut-in, so shooter and targets are looked up afresh; a target no
// longer there is left out and the delays close up over the gap.
void ShotReplay::applyStep(const Volley& volley) {
    auto* shooter = host_.unit(volley.side, volley.slot);
    if (!shooter) return;
    const int opposite = volley.side == kDefender ? kAttacker : kDefender;
    std::vector<ReplayUnit*> units;
    std::vector<BattleHit> hits;
    for (const auto& target : volley.targets) {
        if (auto* unit = host_.unit(opposite, target.slot)) {
            units.push_back(unit);
            hits.push_back(target.hit);
        }
    }
    // Ships that this volley sinks leave the order of fire before anything is launched, so a
    // doomed ship can't be picked while the shot is in the air.
    for (std::size_t m = 0; m < units.size(); ++m)
        if (hits[m].left <= 0) units[m]->markSpace();
    const int count = static_cast<int>(units.size());
    shooter->setFire(kFlashInterval, count, units, volley.isSkill);
    const int weapon = BattleWeapons::fireType(shooter->shipClass());
    const bool twoGunShell = weapon == BattleWeapons::Shell && shooter->guns() == 2;
    const double base = BattleWeapons::hitDelayBase(weapon);
    // Three targets of shells are hit after 0.22, 0.34 and 0.46 s, the second one from the second
    // gun. A lone target of a two-gun ship gets the same hit twice with the same delay, the repeat
    // flagged as second and virtual.
    for (int m = 1; m <= count; ++m) {
        const double delay = base + m * BattleWeapons::kTargetStep;
        auto& unit = *units[static_cast<std::size_t>(m - 1)];
        const auto& hit = hits[static_cast<std::size_t>(m - 1)];
        unit.beAttacked(delay, *shooter, hit, twoGunShell && count > 1 && m % 2 == 0, false);
        if (twoGunShell && count == 1) unit.beAttacked(delay, *shooter, hit, true, true);
    }
}

// It asks `spaced`, so a ship whose fatal hit is still on its way already counts as gone. One ship
// left on either side is enough for false.
bool ShotReplay::isBattleFinished() const {
    for (int side : {kDefender, kAttacker})
        for (int slot = 1; slot <= BattleReport::kSlots; ++slot)
            if (auto* unit = host_.unit(side, slot); unit && !unit->spaced()) return false;
    return true;
}

void ShotReplay::orderEnd(bool afterCutIn) {
    // The fire timer keeps running until the end comes, so later ticks can get here again; the
    // flag keeps them from ordering a second end.
    if (endOrdered_) return;
    endOrdered_ = true;
    scheduler().scheduleOnce(
        [this](double) {
            if (isBattleEnd) return;
            isBattleEnd = true;
            // The result timer set below belongs to the same owner, so `stop`, `reset` or
            // destruction still cancels it, while `endAtOnce` now returns false.
            stopFiring();
            if (isAttackWave) {
                host_.attackWave();
                return;
            }
            scheduler().scheduleOnce([this](double) { host_.showResultDialog(); }, kResultDelay, this);
        },
        afterCutIn ? kEndWaitAfterCutIn : kEndWait, this);
}

// The zeroed ids matter: `start` and `tick` create a timer only where the id is 0.
void ShotReplay::stopFiring() {
    auto& timers = scheduler();
    timers.unschedule(fireTimer);
    timers.unschedule(scheIndex);
    fireTimer = 0;
    scheIndex = 0;
}

// It calls nothing on the host, so showing a result or the next wave is left to the caller.
bool ShotReplay::endAtOnce() {
    if (isBattleEnd) return false;
    isBattleEnd = true;
    stop();
    return true;
}

void ShotReplay::stop() {
    scheduler().unscheduleAllFor(this);
    fireTimer = 0;
    scheIndex = 0;
}
