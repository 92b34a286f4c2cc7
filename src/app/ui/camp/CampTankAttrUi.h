#pragma once
// A strip with the totals of one line-up position's ship, its hp and its armour, redrawn every frame from
// the line-up.

#include <optional>

#include "app/core/ui/BaseUi.h"

class CampTankAttrUi : public BaseUi {
  public:
    explicit CampTankAttrUi(std::optional<int> positionIndex = std::nullopt);

    void setPositionIndex(int positionIndex) { positionIndex_ = positionIndex; }
    int positionIndex() const { return positionIndex_; }

    void fastTick(double dt) override;

  private:
    int positionIndex_;
};
