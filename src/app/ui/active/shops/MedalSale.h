#pragma once
// The medal sale page ("medalsale"): it announces the medals' price rate, the rate of the "medalsale"
// configuration × 10, in a headline of the language's art font and a rich description, shows the window
// and a countdown that turns red on the last day, and leads to the store's medal tab. No entry point of
// the hub opens it; it sends nothing.

#include <string>

#include "app/core/ui/BaseUi.h"

class MedalSale : public BaseUi {
  public:
    static constexpr const char* kKey = "medalsale";
    static constexpr double kDescriptionRaise = 15;

    MedalSale();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    std::string rateText() const;
    void FigntlingButtonClick();

    std::string pActiveKey_ = kKey;
};
