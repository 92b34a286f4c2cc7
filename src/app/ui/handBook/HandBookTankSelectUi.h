#pragma once
// The catalogue's quality filter: six boxes (all, and the qualities 5 to 1) of which exactly one is
// selected once the player has tapped any; OK hands the filter to the callback and closes, Cancel (or a tap
// beside the box) closes without calling back. A filter that no box stands for stays the panel's filter
// until a box is tapped.

#include <functional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class CheckBox;
}

class HandBookTankSelectUi : public BaseDialog {
  public:
    using Callback = std::function<void(int filter)>;

    HandBookTankSelectUi(int filter, Callback callback);

    std::string className() const override { return "HandBookTankSelectUi"; }
    int filter() const { return filter_; }

    void selectTypeCheckBoxEvent(engine::CheckBox& box);
    void redButtonClick();
    void blueButtonClick();

  protected:
    void bindUiEvent() override;
    void bindLocalString() override;

  private:
    int filter_;
    Callback callback_;
};
