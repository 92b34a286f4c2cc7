#pragma once
// The medal quick draw over the medal page: in mode 1 the normal batches of ten and fifty (paid in gold by
// the scenes they pass, so no price shows), in mode 2 the advanced batches of ten and fifty with their
// token and gem prices (during the medal sale the sale's gem price over the full one, crossed out). A
// batch whose VIP gate the player is below has its button shut and a hint that names the level. A batch
// the server accepts opens its results over the panel, which stays open beneath them. Its close and a tap
// beside the box close it.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ShopQuickBuyMedalUi : public BaseDialog {
  public:
    static constexpr int kNormal = 1;
    static constexpr int kAdvanced = 2;

    explicit ShopQuickBuyMedalUi(int mode);

    int mode() const { return mode_; }

    void tenButtonClick();
    void fiftyButtonClick();
    void tensButtonClick();
    void fiftysButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void showGates();
    void showPrices();
    // The price rows of one advanced batch: gem and token labels of the first row and of the second.
    void showPrice(int batch, int gem1, int token1, int gem2, int token2, const char* redLine);
    void draw(int batch);

    int mode_;
};
