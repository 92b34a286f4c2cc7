#pragma once
// A fly-by of two planes that grow as they come towards the viewer, every 1.32 s; no screen shows it. It only
// plays its layout's timeline, from the moment it is built and for as long as it lives, and takes no touches.

#include "app/core/ui/BaseUi.h"

class MainUiFeelingPlane : public BaseUi {
  public:
    MainUiFeelingPlane();
};
