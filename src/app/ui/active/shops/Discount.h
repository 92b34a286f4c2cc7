#pragma once
// The shop discount page of the activity hub ("discount"): it announces the store's discount, the rate of
// the "discount" configuration × 10 in a plain-text description, shows the edition's banner, the window
// and a countdown that keeps its colour to the end, and leads to the store on its default tab. It sells
// nothing and sends nothing.

#include <string>

#include "app/core/ui/BaseUi.h"

class Discount : public BaseUi {
  public:
    static constexpr const char* kKey = "discount";

    Discount();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void FigntlingButtonClick();

    std::string pActiveKey_ = kKey;
};
