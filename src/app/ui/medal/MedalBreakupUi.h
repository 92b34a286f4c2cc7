#pragma once
// The break-up tab of the inventory: the unworn medals of quality 4 and up, unticked at first. The
// selection button ticks every row, and once all are ticked clears them all; the break-up button asks
// with the preview of what the ticked medals give back and then breaks them up. A new list starts with
// nothing ticked that it no longer shows.

#include <set>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/ui/medal/MedalRows.h"

class MedalBreakupUi : public BaseUi {
  public:
    MedalBreakupUi();

    const MedalRows& rows() const { return rows_; }
    // The ticked medals in list order.
    std::vector<std::string> selectedIds() const;
    void setTicked(const std::string& medalId, bool ticked);

    void selectBtnClick();
    void breakUpBtnClick();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    bool allTicked() const;
    void drawSelectButton();

    MedalRows rows_;
    std::set<std::string> selection_;
};
