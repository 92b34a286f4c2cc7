#pragma once
// The accumulated spend page of the activity hub: the gems spent during the activity, paid at each
// threshold of its milestone rows (activity key "accspend").
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include "app/core/ui/BaseUi.h"

class AccspendUi : public BaseUi {
  public:
    static constexpr const char* kKey = "accspend";

    AccspendUi();
};
