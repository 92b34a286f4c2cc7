#pragma once
// The every-recharge page of the activity hub: the gems recharged as the server counts them for this
// activity, paid at each threshold of its milestone rows (activity key "everycharge").
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include "app/core/ui/BaseUi.h"

class EverychargeUi : public BaseUi {
  public:
    static constexpr const char* kKey = "everycharge";

    EverychargeUi();
};
