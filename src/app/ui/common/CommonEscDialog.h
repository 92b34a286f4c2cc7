#pragma once
// The body of the exit confirmation, shown inside a message box: a title line asking whether to leave the
// game over the player's oil and plunder attempts, the time until each is full, and the day's counts still
// open. For now it writes the title; the figures join it with the exit summary.

#include "app/core/ui/BaseUi.h"

class CommonEscDialog : public BaseUi {
  public:
    CommonEscDialog() : BaseUi(uiPath("commonDialog", "CommonEscDialog")) {}

  protected:
    void bindLocalString() override;
};
