#pragma once
// One owned scheme of the break-up page: its card, the tick box under it and the frame that marks the
// ticked card. The page keeps which scheme is ticked (one at a time) and is told of each tap on the box.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class PaintingBreakupCell : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 200;
    static constexpr double kHeight = 360;
    // Told the instance and whether the box is now ticked.
    using TickCallback = std::function<void(const std::string& pid, bool ticked)>;

    explicit PaintingBreakupCell(std::string pid);

    const std::string& pid() const { return pid_; }
    void setTickCallback(TickCallback callback) { tickCallback_ = std::move(callback); }
    // The box and the frame show the tick.
    void setTicked(bool ticked);
    bool isTicked() const;

  protected:
    void bindUiNode() override;

  private:
    std::string pid_;
    TickCallback tickCallback_;
};
