#pragma once
// A recharge product as a card: the gem picture before a light that turns and pulses without end, the gem
// count, the price, the bonus or card line and the days left on the running monthly card (every card
// shows them, whatever its own product). Nothing in the client lists cards yet; a card made without a
// product keeps the layout's texts until `setShowInfo` points it at one. A tap runs the callback.

#include <functional>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "engine/core/Geometry.h"

class ChargeBigCellUi : public BaseListViewCellUi {
  public:
    ChargeBigCellUi(std::optional<std::string> productKey, std::function<void()> callback);

    void setShowInfo(const std::string& productKey, std::function<void()> callback);
    void setInfo(const std::string& productKey);

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void buyButtonClick();
    void startLight();
    void hideDaysLeft();

    std::optional<std::string> productKey_;
    std::function<void()> callback_;
    engine::Color3B defaultColor_;
    bool lightRunning_ = false;
};
