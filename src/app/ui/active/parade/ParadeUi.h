#pragma once
// The parade's activity page (activity key "parade"): the window and the time left (red in the last
// day), the description, the player's rank (asked once when the page is made), and the ways to the
// recharge screen, the parade's ranking, its rank rewards and the review itself. Its header rows stand
// where the game constants put them.

#include "app/core/ui/BaseUi.h"

class ParadeUi : public BaseUi {
  public:
    static constexpr double kDescriptionWidth = 380;
    static constexpr double kDescriptionHeight = 200;
    static constexpr int kDescriptionFontSize = 22;
    static constexpr double kDescriptionRaise = 15;
    // The parade's mode of the shared ranking and rank-reward dialogs.
    static constexpr int kParadeMode = 3;

    ParadeUi();

    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void setHeaderPosition();
    void FigntlingButtonClick();
    void rankingButtonClick();
    void rewardInfoButtonClick();
    void gotoParadeClick();
};
