#pragma once
// One day row of the thirty-day page.
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ThirtyDaysCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(int day)>;

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    ThirtyDaysCellUi(int day, Callback callback = {});

    int day() const { return day_; }

  private:
    int day_;
    Callback callback_;
};
