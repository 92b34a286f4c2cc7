#pragma once
// One exploration scene of the medal page: its plate, name and picture, and four sparks that circle the
// cell's edge on a 240-frame loop while the scene is the current one; the other scenes' sparks are out.

#include <string>

#include "app/core/ui/BaseUi.h"

class ShopMedalCellUi : public BaseUi {
  public:
    static constexpr int kSparks = 4;

    ShopMedalCellUi();

    // Shows scene `scene` (1 to 5), current or not.
    void showScene(int scene, bool current);
    bool isCurrent() const { return current_; }

  private:
    bool current_ = false;
};
