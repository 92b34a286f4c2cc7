#pragma once
// The parade's gift dialog for one reviewed ship: the flowers and gems held, the prices of one gift and of
// ten, the gifts left for the ship, and the two gift buttons. A gift is refused here when the ship's
// limit leaves too few gifts, or when both the gems and the flowers fall short of it; otherwise the server
// decides which pays. The dialog stays open after a gift, its counts following the state.

#include "app/core/ui/dialogs/BaseDialog.h"

class ParadeFlowersDialog : public BaseDialog {
  public:
    static constexpr double kTextWidth = 410;
    static constexpr double kTextHeight = 200;
    static constexpr int kTextFontSize = 22;
    static constexpr double kTextCentreX = 562.5;
    static constexpr int kOneGift = 1;
    static constexpr int kTenGifts = 2;

    // `position` is the ship's position in the parade's ship list.
    explicit ParadeFlowersDialog(int position);

    int position() const { return position_; }

    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void onceButtonClick();
    void tenButtonClick();
    void present(int kind);

    int position_;
};
