#pragma once
// The turning picture that draws the eye to the limited-time activity button, one turn in 1.5 s; no screen
// shows it yet. A host centres its 128 x 128 frame on the button. It only plays its layout's timeline, from
// the moment it is built and for as long as it lives, and takes no touches.

#include "app/core/ui/BaseUi.h"

class LimitActivityBtnEffect : public BaseUi {
  public:
    LimitActivityBtnEffect();
};
