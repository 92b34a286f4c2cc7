#pragma once
// The next-day gift: the showcase of the gift, and each second on the server clock the state of its claim
// window from the event block's record {`flag`, `st`, `et`}: before `st` the time until it opens (the
// button disabled), until `et` the time left to claim it (the button enabled), and once claimed or past
// `et` a line that it is over (the button disabled). A successful claim shows the gift received and
// closes the dialog; a refusal leaves it open.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class TomorrowRewardsDialog : public BaseDialog {
  public:
    TomorrowRewardsDialog();

    void tick(double dt) override;
    void receiveButtonClick();

  protected:
    void bindLocalString() override;
    void bindUiNode() override;

  private:
    void showWindow(const char* captionKey, double seconds, bool open);
    void showOver();
};
