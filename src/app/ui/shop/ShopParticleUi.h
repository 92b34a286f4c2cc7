#pragma once
// The light of the ten-ship draw: eight emitters of tall streaks that run on their own while the effect is
// on screen. Its light-blue canvas lies down and to the left of the effect, outside the box it is shown
// in.

#include <string>

#include "app/core/ui/BaseUi.h"

class ShopParticleUi : public BaseUi {
  public:
    ShopParticleUi() : BaseUi(uiPath("shop", "ShopParticleUi")) {}
};
