#pragma once
// The result of one officer recruit: the officer in the light under the title ribbon, and the bottom bar
// whose one cost line, above the right button, prices a ten-recruit of the kind. Its dialog panel covers
// the whole design area, so a tap beside the cell does nothing.

#include "app/ui/shop/ShopGetOfficerShowDialog.h"

class ShopGetOfficerShowOneDialog : public ShopGetOfficerShowDialog {
  public:
    ShopGetOfficerShowOneDialog(int kind, std::vector<OfficerResult> results);

  protected:
    void bindLocalString() override;
    std::size_t slots() const override { return 1; }
    void showResults() override;
    void showCosts() override;
};
