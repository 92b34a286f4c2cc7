#pragma once
// A run of two torpedoes with their wakes towards the lower left, every 1.45 s; no screen shows it. It only
// plays its layout's timeline, from the moment it is built and for as long as it lives, and takes no touches.

#include "app/core/ui/BaseUi.h"

class MainUiFeelingTorpedo : public BaseUi {
  public:
    MainUiFeelingTorpedo();
};
