#pragma once
// The parade's review: one reviewed ship at a time, thirteen copies of its battle picture passing across
// the dialog in 7 s, after which the next ship follows (after the last, the first). It opens on the last
// ship. The arrows step at once and start the pass again; the gift button opens the gift dialog of the
// ship shown, over the review, whose pass goes on. The battle pictures of the reviewed ships are released
// once when the review leaves the screen, however it is closed. With no ship configured nothing is shown
// and nothing moves.

#include "app/core/ui/dialogs/BaseDialog.h"

class ParadeTanksDialog : public BaseDialog {
  public:
    static constexpr int kCopies = 13;
    static constexpr double kStartX = 288;
    static constexpr double kTravel = 2494;
    static constexpr double kPassSeconds = 7;
    static constexpr int kPassTag = 8201;

    ParadeTanksDialog();

    // The position in the ship list of the ship shown (1 to n), 0 while none is.
    int position() const { return position_; }

    void fastTick(double dt) override;
    void onExit() override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void changeShowingTank(int step);
    void releasePictures();
    void leftButtonClick();
    void rightButtonClick();
    void GotoPresentClick();

    int position_ = 1;
    bool released_ = false;
};
