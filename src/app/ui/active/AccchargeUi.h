#pragma once
// The accumulated recharge page of the activity hub: the gems recharged during the activity, paid at
// each threshold of its milestone rows (activity key "acccharge").
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include "app/core/ui/BaseUi.h"

class AccchargeUi : public BaseUi {
  public:
    static constexpr const char* kKey = "acccharge";

    AccchargeUi();
};
