#pragma once
// The level-up panel that the level-up and promotion screens nest: a background picture, the level-up
// burst (the layout's timeline, cycling its six pictures while the panel shows) and one OK button, which
// runs the function its owner hands it.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class CommonUpgradeDialog : public BaseUi {
  public:
    CommonUpgradeDialog();

    void setButtonTitle(const std::string& text);
    void setCloseFunction(std::function<void()> function) { callback_ = std::move(function); }

  private:
    void buttonOkClick();

    std::function<void()> callback_;
};
