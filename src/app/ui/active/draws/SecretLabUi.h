#pragma once
// The secret lab's page of the activity hub: the featured ship (named by the configured blueprint) over
// the lab's fixed picture, the activity's dates and time left, the description, the player's total and
// the total that the ranking rewards require, the single research (free while the day's free researches
// last, else paid, with the countdown to the next free one) and the ten researches, and the ways to the
// ship's catalogue view, the reward lists and the ranking. The server draws; the page shows what was won
// and follows the state record that the replies refresh.

#include <string>

#include "app/core/ui/BaseUi.h"

class SecretLabUi : public BaseUi {
  public:
    static constexpr double kDesignHeight = 960;

    SecretLabUi();

    void fastTick(double dt) override;
    void freeButtonClick();
    void diamondButtonClick();
    void tankinfoButtonClick();
    void rewardInfoButtonClick();
    void rankingListButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void screenAdaptation();
    void research(bool ten);
};
