#pragma once
// The window of one held blueprint: the blueprint as a reward cell, a red button that asks to break it
// up into the universal blueprints one blueprint of its quality is worth (the shared break-up
// confirmation, which closes this window once it succeeds), and a blue button, priced with the ship's
// building gold, that builds the ship; a build that succeeds closes the window and shows the new ship.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class PaperRewardUi : public BaseDialog {
  public:
    explicit PaperRewardUi(std::string paperId);

    const std::string& paperId() const { return paperId_; }
    // What breaking up one blueprint of `paperId` gives: "13_n" or "14_n" by its quality's `paperBreakCfg`
    // row; empty for a blueprint without one.
    static std::string breakUpRewards(const std::string& paperId);

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void redButtonClick();
    void blueButtonClick();

    std::string paperId_;
};
