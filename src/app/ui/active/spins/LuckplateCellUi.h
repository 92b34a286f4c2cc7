#pragma once
// One tier of the lucky plate page: the tier's gem picture with its endless pulsing, turning light, the
// recharge threshold, and the button that opens the plate's draw dialog on the tier. The cell works out
// every frame whether the tier has draws left; the button looks the same either way and stays enabled
// (the dialog refuses a draw without one).

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class LuckplateCellUi : public BaseListViewCellUi {
  public:
    // The page passes an empty callback; the cell never calls it.
    using Callback = std::function<void()>;

    static constexpr double kPulseSeconds = 3;
    static constexpr double kHoldSeconds = 0.1;
    static constexpr double kTurnSeconds = 6.1;

    // The cell's layout, whose canvas is the cell's size (getStaticSize).
    static std::string filePath();

    explicit LuckplateCellUi(int key, Callback callback = {});

    int key() const { return key_; }
    // 1 while the tier has draws left, 0 otherwise; -1 before the first frame.
    int usable() const { return usable_; }

    void fastTick(double dt) override;
    void drawButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    int key_;
    Callback callback_;
    double pNeedGem_ = 0;
    int usable_ = -1;
};
