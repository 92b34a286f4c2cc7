#pragma once
// The one-ship result: the drawn ship's class image, name and stars (min(quality, 5)) under a white flash
// that fades once per shown ship, the ship's show picture in the centre, and the bottom bar: back to the
// store, the ship type's catalogue view, and draw again.

#include <memory>
#include <vector>

#include "app/ui/shop/ShopDrawResultDialog.h"

namespace engine {
class Sprite;
}

class ShopDrawUi : public ShopDrawResultDialog {
  public:
    static constexpr int kFlashFrames = 48;

    ShopDrawUi(int kind, std::vector<ShopDrawResult> results);

    engine::Sprite* shipPicture() const { return ship_.get(); }

    void BackButtonClick();
    void DetailButtonClick();

  protected:
    void bindLocalString() override;
    void showResults() override;

  private:
    std::shared_ptr<engine::Sprite> ship_;
};
