#pragma once
// The full-screen page of one elite stage: its ship floating in an animated harbour, the stage's name and
// description, the stars earned, the attacks left today, the rewards of a win (gold, experience with the
// military-rank bonus, the drops), the player's oil and the stage's oil cost; attack and change fleet.
// The sweep panel is part of the page but stays hidden; it is refreshed and its handlers work all the
// same. The page sends nothing itself: fights and sweeps go through the campaign attack controller, which
// makes every check and shows every refusal. It refreshes once a second, so a fight, a sweep or oil
// regenerating shows by itself.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ChallengeSeniorChallengeDialog : public BaseDialog {
  public:
    static constexpr double kDropScale = 0.8;
    static constexpr double kDropStep = 101;
    static constexpr double kBob = 12;
    static constexpr double kBobSeconds = 2.5;
    static constexpr long long kMostMultiSweeps = 3;

    // `index`: the elite stage number, from 1.
    explicit ChallengeSeniorChallengeDialog(int index);

    void tick(double dt) override;

    void battleButtonClick();
    void changeCampBtnClick();
    void closeBtnClick();
    void homeBtnClick();
    void sweepButtonClick();
    void sweepFiveButtonClick();

    const std::string& eliteChallengeId() const { return eliteChallengeId_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    long long attacksLeft() const;
    void startHarbour();
    void placeShip();
    void fillDrops();

    std::string eliteChallengeId_;
};
