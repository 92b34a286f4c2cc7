#pragma once
// The question how often to sweep a three-star stage: once, or the larger number the opener offers. It
// shows the sweeps left today (followed every frame, "vip_times" when there is no daily limit) and knows
// nothing of the stage: each button calls the opener's callback for it and closes the box; a button
// without a callback does nothing. The titles are written once, when the box is built. A tap beside the box
// closes it without a callback. The opener shows it or adds it as a child of its own dialog; either way it
// is on the dialog stack while it is on the scene.

#include <functional>

#include "app/core/ui/dialogs/BaseDialog.h"

class ChallengeSweepSelectDialog : public BaseDialog {
  public:
    using Callback = std::function<void()>;
    static constexpr long long kMostSweeps = 5;

    ChallengeSweepSelectDialog(long long leftNum, Callback oneCallback, Callback fiveCallback);

    void setLeftNum(long long leftNum) { leftNum_ = leftNum; }
    void setCallback(Callback oneCallback, Callback fiveCallback);
    // The root panel covers the screen and the box stands at its centre.
    void resetLayout();

    void sweepButtonClick();
    void sweepFiveButtonClick();
    void fastTick(double dt) override;

    long long leftNum() const { return leftNum_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void choose(const Callback& callback);

    long long leftNum_;
    Callback oneCallback_;
    Callback fiveCallback_;
};
