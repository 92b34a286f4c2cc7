#pragma once
// A compact panel of one owned officer: the portrait on its quality plate with its stars, the name and
// rank title, the five fighting attributes, and buttons for the details, a promotion (badged while one is
// possible) and a level-up, the last two through the training dialog.

#include <string>

#include "app/core/ui/BaseUi.h"

class OfficerInfoUi : public BaseUi {
  public:
    explicit OfficerInfoUi(std::string officerId = {});

    const std::string& officerId() const { return officerId_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;
    void fastTick(double dt) override;

  private:
    void infoButtonClick();
    void changeButtonClick();
    void upLevelButtonClick();
    void redraw();

    std::string officerId_;
};
