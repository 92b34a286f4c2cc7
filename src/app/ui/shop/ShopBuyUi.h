#pragma once
// A bare list area of the store (458 x 393) in which a list can be built; nothing opens it yet.

#include <string>

#include "app/core/ui/BaseUi.h"

class ShopBuyUi : public BaseUi {
  public:
    ShopBuyUi();
};
