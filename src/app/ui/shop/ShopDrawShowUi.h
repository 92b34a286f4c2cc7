#pragma once
// The drawn-ship card: one ship type across the screen, its quality as a column of stars at the top
// left, its class image and name (in the quality's colour) on a strip along the bottom, its show picture
// in the centre and a white flash that fades once as the card comes up. A paint scheme's show picture
// replaces the ship's; as an overlay (the big-ship view's call) the card leaves its background and ship
// picture empty so that the host's own ship shows through. Hosts hide `showPanel` for no flash.

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class ShopDrawShowUi : public BaseUi {
  public:
    static constexpr const char* kBackground = "ccs/BigImages/background/shop_img_drawbg.webp";

    ShopDrawShowUi(std::string tankType, std::optional<std::string> paintId = std::nullopt,
                   std::optional<bool> overlay = std::nullopt);

    const std::string& tankType() const { return tankType_; }

    // Quality 1 to 6: the top min(quality, 5) stars show.
    void setShipQuality(int quality);

  protected:
    void bindUiNode() override;

  private:
    std::string tankType_;
    std::optional<std::string> paintId_;
    bool overlay_;
};
