#pragma once
// The congratulation over a battle's result when the player's level has risen: the level-up panel with
// the line, the new level ("Lv." and the player's level) and the oil that the new level's `levelCfg`
// row restores; what the level opens is not listed (`openLabel1`, `openLabel2` hidden). Callers show it
// at order 12, over the result dialog that opened it, and go on in the callback.

#include "app/ui/mainUi/MainLevelUpBaseDialog.h"

class MainLevelUpDialog : public MainLevelUpBaseDialog {
  public:
    static constexpr int kShowOrder = 12;

    explicit MainLevelUpDialog(std::function<void()> callback);

  protected:
    void bindUiNode() override;
    void bindLocalString() override;
};
