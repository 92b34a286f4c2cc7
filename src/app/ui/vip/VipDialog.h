#pragma once
// The VIP screen: the VIP progress header, whose button reads "recharge" and opens the recharge screen in
// this one's place, and one VIP level at a time (its privileges and gift pack), stepped with the two
// arrows. It opens on the player's own level, at most the table's highest; an arrow hides where no level
// lies beyond it. Pages are built as they are shown.

#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"

class VipShowInfoUi;

class VipDialog : public BaseDialog {
  public:
    VipDialog();

    long long shownLevel() const { return shownLevel_; }
    void showLevel(long long level);
    VipShowInfoUi* page() const { return page_.get(); }

  protected:
    void init() override;

  private:
    void vipLeftButtonClick();
    void vipRightButtonClick();
    void openCharge();

    long long shownLevel_ = 0;
    std::shared_ptr<VipShowInfoUi> page_;
};
