#pragma once
// The open-box page of the activity hub: points earned by opening chests, each reward paid once the
// points reach its row's threshold (activity key "openbox").
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include "app/core/ui/BaseUi.h"

class OpenboxUi : public BaseUi {
  public:
    static constexpr const char* kKey = "openbox";

    OpenboxUi();
};
