#pragma once
// The page of the first-recharge reset ("resetcharge"): its title, the window and the time left (red on
// the last day), a description and a showcase picture, and a button to the recharge screen. The server
// applies the reset; the page sends nothing.

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class RestFirstChargeUi : public BaseUi {
  public:
    static constexpr const char* kKey = "resetcharge";

    // The hub gives no argument; one is accepted and not used.
    explicit RestFirstChargeUi(std::optional<std::string> unused = std::nullopt);

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void rechargeButtonClick();
};
