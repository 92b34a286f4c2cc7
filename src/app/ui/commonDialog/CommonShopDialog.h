#pragma once
// The full-screen frame of shop-like screens: the backdrop of `CommonNewUi`, a shop header with the gold
// and gem counters and a close button. Its owner shows the player's gold and gems on the counters
// (as a rule every frame, through `showPlayerMoney`) and hands it the close callback. The gold counter opens
// the command centre once the player has reached its level, the gem counter the recharge screen; closing
// first takes every toast off the screen.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class CommonShopDialog : public BaseUi {
  public:
    // The command centre's supply panel, opened by name.
    static constexpr const char* kCommandCenter = "CommandCenterUi";

    CommonShopDialog();

    void setGoldString(const std::string& text);
    void setGemString(const std::string& text);
    // The player's gold and gems on the counters; a counter whose figure is unchanged is left as it is.
    void showPlayerMoney();
    void setCloseCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    // Shows or hides the side panels and the large background together.
    void setBgDisVisable(bool visible);

  private:
    void closeButtonClick();
    void goldButtonClick();
    void gemButtonClick();

    std::function<void()> callback_;
};
