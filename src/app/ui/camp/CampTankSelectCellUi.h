#pragma once
// A row of the ship selection: one of the player's ships off the line-up, redrawn every frame (name and
// quality, level, class badge, battle picture, paint mark, the same-type note), with the button that puts
// it on the line-up, disabled while the ship is away on a sailing dispatch; or, made without a ship, the
// last row, one row-wide button to the guide for getting more ships.

#include <functional>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class CampTankSelectCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& shipInstanceId)>;
    static constexpr int kFrameStyle = 7;
    // The kind of the get-more guide that lists where ships come from.
    static constexpr int kGetMoreShips = 3;

    explicit CampTankSelectCellUi(std::optional<std::string> shipInstanceId = std::nullopt,
                                  bool isOutSame = false, Callback callback = {});

    const std::optional<std::string>& tankId() const { return tankId_; }
    bool isOutSame() const { return isOutSame_; }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void selectButtonClick();
    void tankIconButtonClick();
    void getMoreTankButtonClick();
    void drawShip(const std::string& shipId);

    std::optional<std::string> tankId_;
    bool isOutSame_;
    Callback callback_;
};
