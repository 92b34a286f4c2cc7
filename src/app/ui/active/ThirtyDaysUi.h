#pragma once
// The thirty-day page of the activity hub: a reward for each day the player logs in (activity key
// "openservice"). Built from its layout; until its texts and handlers are set the design texts show and its
// buttons do nothing.

#include "app/core/ui/BaseUi.h"

class ThirtyDaysUi : public BaseUi {
  public:
    static constexpr const char* kKey = "openservice";

    ThirtyDaysUi();
};
