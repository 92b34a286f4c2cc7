#pragma once
// The bird layer with both the large bird and the flock, in the cycle of the other two; no screen shows it.
// It only plays its layout's timeline, from the moment it is built and for as long as it lives, and takes no
// touches.

#include "app/core/ui/BaseUi.h"

class MainUiFeelingTopBirdUi : public BaseUi {
  public:
    MainUiFeelingTopBirdUi();
};
