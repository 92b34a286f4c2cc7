#pragma once
// What the one-ship and ten-ship results share: the shop frame with the player's gold and gems (written
// every frame), the cost row of the next draw of the same kind, "again" (`StepButton`) that draws once
// more and shows the new ships in place (a refused draw keeps the shown ones), and the frame's close,
// which leaves the store: the result and the store beneath it close.

#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/shop/ShopDrawResult.h"

class ShopDrawResultDialog : public BaseDialog {
  public:
    static constexpr const char* kStore = "ShopNewUiDialog";

    int drawKind() const { return kind_; }
    const std::vector<ShopDrawResult>& results() const { return results_; }

    void fastTick(double dt) override;
    void StepButtonClick();
    // Closes the result and the store it was drawn from.
    void leaveStore();

  protected:
    ShopDrawResultDialog(std::string filePath, int kind, std::vector<ShopDrawResult> results);
    void init() override;
    // Shows `results_`.
    virtual void showResults() = 0;

  private:
    void showCost();

    int kind_;
    std::vector<ShopDrawResult> results_;
};
