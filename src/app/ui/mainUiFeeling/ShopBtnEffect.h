#pragma once
// The pulsing glow that draws the eye to the shop button, swelling and fading every 2 s (up to twice its 128
// x 128 frame); no screen shows it yet. A host centres the frame on the button. It only plays its layout's
// timeline, from the moment it is built and for as long as it lives, and takes no touches.

#include "app/core/ui/BaseUi.h"

class ShopBtnEffect : public BaseUi {
  public:
    ShopBtnEffect();
};
