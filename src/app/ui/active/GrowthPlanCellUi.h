#pragma once
// One payout row of the growth-fund page.
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class GrowthPlanCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(int number)>;

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    GrowthPlanCellUi(int number, Callback callback = {});

    int number() const { return number_; }

  private:
    int number_;
    Callback callback_;
};
