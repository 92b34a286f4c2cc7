#pragma once
// A list cell of one line-up position: the ship's card picture and name on the position's button while the
// player holds the ship, else the hint to add one. A tap on the button calls the owner's callback.

#include <functional>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class CampTankCellUi : public BaseListViewCellUi {
  public:
    explicit CampTankCellUi(std::optional<std::string> shipInstanceId = std::nullopt,
                            std::function<void()> callback = {});

    void fastTick(double dt) override;

  private:
    void positionButtonClick();

    std::string tankId_;
    std::function<void()> callback_;
};
