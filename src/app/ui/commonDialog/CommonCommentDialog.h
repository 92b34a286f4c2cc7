#pragma once
// The store-review request: three rewards (`commentReward` of gameCfg) and two buttons. The first press of
// the go button opens the edition's review page and turns the button into a claim; the second press
// claims the rewards from the server and shows them. The refuse button, the close bar and a tap beside the
// box close it in any state, sending nothing.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CommonCommentDialog : public BaseDialog {
  public:
    static constexpr double kRewardSpacing = 200;
    static constexpr int kRewards = 3;

    CommonCommentDialog();

    bool isComment() const { return isComment_; }
    // The edition's review page: `commentUrlForIOS7` of its platform row, else `commentUrl`.
    static std::string reviewAddress();

  protected:
    void init() override;

  private:
    void commentButtonClick();

    bool isComment_ = false;
};
