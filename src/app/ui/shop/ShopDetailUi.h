#pragma once
// The store's moving sky, beneath the store's frame: a cloud layer and a star layer drifting left at two
// speeds, jumping back to the start at the end of each loop of its timeline.

#include <string>

#include "app/core/ui/BaseUi.h"

class ShopDetailUi : public BaseUi {
  public:
    ShopDetailUi();
};
