#pragma once
// The VIP progress strip of the recharge and VIP screens: the player's VIP level, the gems recharged so
// far against the need of the next level as a bar and a number pair, the gems still needed, and one
// button whose title and action the hosting screen sets. It redraws whenever the server's data changes
// the level or the recharged total. A level above the table's top row draws as the top level; a need of
// 0 fills the bar.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class ChargePlayerVipUi : public BaseUi {
  public:
    // The callback runs on the button; it is stored before the layout is built.
    explicit ChargePlayerVipUi(std::function<void()> callback = {});

    void setButtonName(const std::string& textKey);
    void setButtonCallBack(std::function<void()> callback) { callback_ = std::move(callback); }
    void setPlayerVipUI();

    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;

  private:
    void rechargeButtonClick();

    std::function<void()> callback_;
    bool atTop_ = false;
};
