#pragma once
// The store's medal page: the five exploration scenes side by side, the current one (the medal part's
// `scene`) with its sparks running, and the explorations: one normal exploration at the current scene's
// gold price, one advanced exploration for a token or 50 gems, and the quick draws of the normal and the
// advanced batches. During the medal sale each price shows crossed out beside the price times the
// sale's rate; otherwise once. Every exploration is refused with a toast while the medal bag is full; a
// single exploration's medal shows in the reward dialog. The prices, the scene and the medals held and
// their limit follow the models every frame.

#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/TabViewComponent.h"

class ShopMedalUi : public BaseUi, public TabViewHooks {
  public:
    static constexpr int kScenes = 5;

    ShopMedalUi();

    void selectButtonClick();
    void scene4ButtonClick();
    void quickButtonClick();
    void gighButtonClick();
    void infoButtonClick();
    void lineupButtonClick();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void showScenes(int scene);
    void showPrices(int scene);
    void draw(bool advanced);
    void openQuickDraw(int mode);
};
