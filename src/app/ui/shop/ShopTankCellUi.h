#pragma once
// One ship of a ten-ship draw: its name above its card picture in its quality's frame, its class image in
// the corner, and the lock mark while the player holds no ship of its type. A tap on the picture opens the
// ship's catalogue details, as the one-ship result's details do.

#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/ui/shop/ShopDrawResult.h"

class ShopTankCellUi : public BaseUi {
  public:
    ShopTankCellUi();

    // Fills the cell with a drawn ship (a blueprint names its ship by `tankId`, a ship by its id).
    void setShipData(const ShopDrawResult& ship);
    const ShopDrawResult& ship() const { return ship_; }

    void detailButtonClick();

  protected:
    void bindLocalString() override;
    void bindUiNode() override;

  private:
    ShopDrawResult ship_;
};
