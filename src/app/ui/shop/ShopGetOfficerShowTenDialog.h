#pragma once
// The results of a ten-recruit: ten cells in a ring round the open book, slot k (clockwise from the top
// left) showing result k, unused slots hidden. Each new set of results plays the 45-frame reveal once, so
// the cells stay at full size once they are in. The bottom bar prices one more recruit above the middle
// button (with the free text while the kind's free recruit is due) and ten more above the right one.
// Without a dialog panel, a tap on the backdrop neither closes it nor reaches what lies below.

#include "app/ui/shop/ShopGetOfficerShowDialog.h"

class ShopGetOfficerShowTenDialog : public ShopGetOfficerShowDialog {
  public:
    static constexpr int kRevealEnd = 45;

    ShopGetOfficerShowTenDialog(int kind, std::vector<OfficerResult> results);

  protected:
    void bindLocalString() override;
    std::size_t slots() const override { return OfficerRecruit::kTenCount; }
    void showResults() override;
    void showCosts() override;
};
