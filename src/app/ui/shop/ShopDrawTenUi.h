#pragma once
// The ten-ship result: the drawn ships in the ten slots of a ring about the framed particle effect,
// clockwise from the top left in the order the server reported them (slots without a ship hidden, ships
// past ten left out), over the bottom bar: close (back to the store) and draw again. Its own close button
// and the frame's leave the store.

#include <vector>

#include "app/ui/shop/ShopDrawResultDialog.h"

class ShopDrawTenUi : public ShopDrawResultDialog {
  public:
    static constexpr int kSlots = 10;

    ShopDrawTenUi(int kind, std::vector<ShopDrawResult> results);

    // The ship shown in slot 1 to 10; null for a hidden slot.
    const ShopDrawResult* resultInSlot(int slot) const;

    void BackButtonClick();
    void closeButtonClick() override;

  protected:
    void bindLocalString() override;
    void showResults() override;
};
