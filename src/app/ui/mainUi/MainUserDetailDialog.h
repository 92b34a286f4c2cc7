#pragma once
// The full-screen sheet of the player's own account: the large portrait with fleet power, VIP level and
// country; the name with military rank, level and experience, player id, gems and gold; oil and orders
// with the time to the next unit and until full. It is refreshed once a second while open. The rename
// link opens the rename dialog, the two buttons the options and the become-stronger guide; the frame's
// close button closes it (no speed is known, so the speed row is hidden).

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class Sprite;
}

class MainUserDetailDialog : public BaseDialog {
  public:
    MainUserDetailDialog();

    void tick(double dt) override;
    void modifyButtonClick();
    void systemButtonClick();
    void TipsButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void showPicture(const char* sprite, const std::string& picture);
};
