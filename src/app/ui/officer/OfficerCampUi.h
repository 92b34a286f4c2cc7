#pragma once
// The officer who serves on one line-up position, as a landscape page: the card with the head, the five
// fighting attributes, what the officer is good at (both bonuses lit while they count on the ship) and
// the actions: training (level-up and promotion pages, with a dot while a promotion is possible) and a
// replacement through the line-up dialog. A position without an officer offers the line-up dialog in the
// promotion button's place, with training and replacement off. Two buttons lead to the parts and medals.
// The page redraws from the models whenever what it shows changed.

#include <string>

#include "app/core/ui/BaseUi.h"

class OfficerBigHeadUi;

class OfficerCampUi : public BaseUi {
  public:
    OfficerCampUi();

    // Shows the officer of line-up position 1 to 8.
    void setPositionIndex(int positionIndex);
    int positionIndex() const { return positionIndex_; }
    // The officer on the position; empty when none.
    std::string officerId() const;
    OfficerBigHeadUi* head() const;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;
    void fastTick(double dt) override;

  private:
    void upgradeButtonClick();
    void changeButtonClick();
    void lineupButtonClick();
    void exchangeButtonClick();
    void partButtonClick();
    void medalButtonClick();
    void openLineup();
    void redraw(const std::string& officerId);
    void drawEmpty();

    int positionIndex_ = 0;
};
