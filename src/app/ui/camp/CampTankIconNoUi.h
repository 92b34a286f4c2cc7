#pragma once
// The icon of a line-up position without a ship, in the fleet screen's strip: an open position (a plus
// sign), a locked one (a lock and the player level that opens it) or, at the end of the strip of ships
// off the line-up, the tile that leads to more ships. A tap calls the owner's callback; touches pass on to
// the strip beneath.

#include <functional>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class CampTankIconNoUi : public BaseListViewCellUi {
  public:
    enum ShowType { kOpen = 1, kLocked = 2, kGetMore = 3 };

    CampTankIconNoUi();

    // Shows the panel of the show type and hides the other two.
    void setShowType(int showType);
    int showType() const { return showType_; }
    // The locked position: its unlock level under the lock.
    void setPos(int position);
    int pos() const { return pos_; }
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

  protected:
    void bindLocalString() override;

  private:
    void mainButtonClick();

    int showType_ = 0;
    int pos_ = 0;
    std::function<void()> callback_;
};
