#pragma once
// The head of the gate stage list: the gate's introduction on its banner (the text of
// "challenge_chapter_<chapter>_<gate>", the one the chapter map shows when the gate first opens), in black
// and without the layout's shadow. It takes no taps.

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ChallengeChallengeTextCellUi : public BaseListViewCellUi {
  public:
    // `chapter` from 1, `index` the gate over the whole campaign.
    ChallengeChallengeTextCellUi(int chapter, int index);

  protected:
    void bindUiNode() override;

  private:
    int chapter_;
    int index_;
};
