#pragma once
// The treasure-exchange page of the activity hub: the five kinds of treasure piece the player holds and
// the exchanges they buy (activity key "treasure").
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include "app/core/ui/BaseUi.h"

class TreasureUi : public BaseUi {
  public:
    static constexpr const char* kKey = "treasure";

    TreasureUi();
};
