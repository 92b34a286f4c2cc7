#pragma once
// One day row of the seven-day festival page: the day's free reward on the left half, its VIP
// reward on the right.
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class HappySevenDayCellUi : public BaseListViewCellUi {
  public:
    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    explicit HappySevenDayCellUi(int day);

    int day() const { return day_; }

  private:
    int day_;
};
