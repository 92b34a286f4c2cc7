#pragma once
// Worship of the last arena peak's first-placed player: each worship choice shows its rewards and its gem
// price, and the player's portrait, contest, level band, server, name, level and points. Both choices can
// be taken exactly while the model's `worship` is 0; a choice the gems do not cover is refused before
// anything is sent.

#include "app/core/ui/dialogs/BaseDialog.h"

class ArenaPeakWorshipDialog : public BaseDialog {
  public:
    ArenaPeakWorshipDialog();

    void setWorship(int choice);
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void showChoices();
    void showFirstPlayer();
};
