#pragma once
// A restore panel: the restore candidates (unworn medals above level 1 or remould level 0) as a grid of
// icons; a tap chooses or drops a medal, the last one chosen shows in the attribute panel on the left, and
// the count chosen and its gem price stand below the grid. Its button restores every chosen medal, after
// the same gem check and confirmation as a restore from the inventory.

#include <set>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/ui/medal/MedalIconGrid.h"

class MedalRecoveryUi : public BaseUi {
  public:
    MedalRecoveryUi();

    const MedalIconGrid& grid() const { return grid_; }
    // The chosen medals in grid order.
    std::vector<std::string> chosenIds() const;
    void toggle(const std::string& medalId);

    void breakupButtonClick();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void fill();
    void drawCount();

    MedalIconGrid grid_;
    std::set<std::string> chosen_;
    std::string lastChosen_;
    unsigned shownGeneration_ = 0;
};
