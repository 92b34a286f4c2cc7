#pragma once
// The level-reward page of the activity hub: a set of rewards each time the player reaches a listed
// level (activity key "level").
// Built from its layout; until its texts and handlers are set the design texts show and its buttons do
// nothing.

#include "app/core/ui/BaseUi.h"

class LevelUpgradeUi : public BaseUi {
  public:
    static constexpr const char* kKey = "level";

    LevelUpgradeUi();
};
