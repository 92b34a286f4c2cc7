#pragma once
// The stage panel on the right of the gate route map: the stage's name, the gold and experience a win
// brings with the player's military-rank bonus, its drops, and the cost of the next action (oil while
// attacks are left today, the next reset's gems once none are). Its buttons attack or reset the stage and
// sweep it once or up to five times. Everything it shows is read again every frame from the progress
// model and the tables, so a reset, a fight or a sweep shows as soon as the model holds the new record.
//
// The battle button takes one tap in any three whole seconds of the wall clock (`engine::Clock`), and the
// first tap after a stage change at once. The first attack on a stage not cleared yet that has a hint text
// shows the route map dialog's hint once per player and zone; the touch on the hint fights.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

class ChallengeSideUi : public BaseUi {
  public:
    static constexpr long long kGuardSeconds = 2;
    static constexpr long long kMostSweeps = 5;
    static constexpr double kDropStep = 95;
    static constexpr double kDropStart = -60;
    static constexpr double kDropY = 66;

    ChallengeSideUi();

    // Shows the stage; renews the battle button's fire and clears the tap guard.
    void setChallengeId(const std::string& challengeId);
    void fastTick(double dt) override;

    void battleButtonClick();
    // Reset or attack, behind the tap guard.
    void battleClick();
    void sweepButtonClick();
    void sweepFiveButtonClick();
    // The hint layer whose touch runs this panel's battle step; nothing shows it.
    std::shared_ptr<engine::Node> addLeadLayer(const std::string& stageId);

    const std::string& challengeId() const { return challengeId_; }
    long long lastClickBattleTime() const { return lastClickBattleTime_; }

  private:
    long long attacksLeft() const;
    void fillDrops();

    std::string challengeId_;
    long long lastClickBattleTime_ = 0;
};
