#pragma once
// One badge of a badge grid (the badge dialog's and the create tab's): the badge picture in a quality
// frame, and, while the cell is marked, a selection mark that plays its six frames at 1/6 s each for as
// long as the mark stays. Unmarking stops it on its first frame and hides it. A tap runs the cell's
// callback.

#include <functional>
#include <memory>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class FrameAnimation;

class AllianceSelectBadgeCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void()>;
    static constexpr const char* kMarkFrames = "ccs/UiImages/beginnersGuide/yindao0100%d.png";
    static constexpr const char* kMarkRest = "ccs/UiImages/beginnersGuide/yindao01001.png";
    static constexpr double kMarkFrameSeconds = 1.0 / 6;

    AllianceSelectBadgeCellUi(int bannerId, Callback callback, bool isShow);
    ~AllianceSelectBadgeCellUi() override;

    void setSelectState(bool isShow);
    void clickButtonClick();

    int bannerId() const { return bannerId_; }
    // The mark's animation runs.
    bool isMarked() const { return animat_ != nullptr; }

  protected:
    void init() override;

  private:
    int bannerId_;
    Callback callback_;
    bool isShow_;
    std::unique_ptr<FrameAnimation> animat_;
};
