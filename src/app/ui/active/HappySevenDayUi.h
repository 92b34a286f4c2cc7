#pragma once
// The seven-day festival page of the activity hub: a free and a VIP reward for each day of the
// activity (activity key "festival").
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include "app/core/ui/BaseUi.h"

class HappySevenDayUi : public BaseUi {
  public:
    static constexpr const char* kKey = "festival";

    HappySevenDayUi();
};
