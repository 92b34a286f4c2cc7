#pragma once
// What a use of ten gave: up to ten rewards in the slots that ring the central picture, in the order of
// the result (top row left to right, then the right end of the second row, the right end of the third
// row, the left ends of the second and third rows, the bottom row); slots without a reward are hidden.
// Again uses ten of the same item once more, worded for fifty for a box once the player's VIP level
// offers fifty; a success calls the inventory's refresh, shows the new result and closes this dialog, a
// refusal or a failure leaves it open with its toast. The dialog has no close button: OK or a tap beside
// it closes it.

#include <functional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class StorageUseTenDialog : public BaseDialog {
  public:
    using Refresh = std::function<void()>;
    static constexpr int kSlots = 10;

    StorageUseTenDialog(std::string itemId, std::string rewards, Refresh refresh = {});

    const std::string& itemId() const { return itemId_; }
    const std::string& rewards() const { return rewards_; }

  protected:
    void init() override;
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void btnAgainClick();
    void btnOkClick();

    std::string itemId_;
    std::string rewards_;
    Refresh refresh_;
};
