#pragma once
// The growth-fund page of the activity hub: the fund bought once for gems, then a gem payout at each
// listed player level (activity key "grow").
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include "app/core/ui/BaseUi.h"

class GrowthPlanUi : public BaseUi {
  public:
    static constexpr const char* kKey = "grow";

    GrowthPlanUi();
};
