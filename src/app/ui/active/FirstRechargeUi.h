#pragma once
// The first-recharge page of the activity hub: the gift for the player's first gem purchase (activity key
// "firstcharge"). Built from its layout; until its texts and handlers are set the design texts show and its
// buttons do nothing.

#include "app/core/ui/BaseUi.h"

class FirstRechargeUi : public BaseUi {
  public:
    static constexpr const char* kKey = "firstcharge";

    FirstRechargeUi();
};
