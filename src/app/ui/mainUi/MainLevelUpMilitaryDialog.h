#pragma once
// The congratulation on a promotion in military rank: the level-up panel with the title, the new rank's
// name, and the old and the new rank's icons and names side by side. Nothing in the game opens it yet.

#include <string>

#include "app/ui/mainUi/MainLevelUpBaseDialog.h"

class MainLevelUpMilitaryDialog : public MainLevelUpBaseDialog {
  public:
    MainLevelUpMilitaryDialog(int lastRank, int currentRank, std::function<void()> callback = {});

    // The rank's icon and the text key of its name.
    static std::string rankIcon(int rank);
    static std::string rankNameKey(int rank);

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    int lastRank_;
    int currentRank_;
};
