#pragma once
// The action ring of a war map node: spy on the node, look at it or go to the attack (by whose the node is
// and where the troop stands), send the troop there, and claim the node's live event. It refuses with a
// toast what the player may not do and stays open then; the moves and the claim go through the
// country-battle controller, the spy, look and attack on into the node's battle information. It dims
// nothing and closes on a touch begun outside it, which goes on to the chart.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class GameTable;
class WarMap;

class CountryBattlePopSelectDialog : public BaseDialog {
  public:
    explicit CountryBattlePopSelectDialog(std::string nodeId);

    void spyButtonClick();
    void goButtonClick();
    void eventButtonClick();

    bool isLook() const { return isLook_; }

  protected:
    void init() override;

  private:
    bool troopIsHere() const;
    // Opens the node's battle information, spying first or not.
    void openNodeDialog(bool spy);

    std::string nodeId_;
    int countryType_ = 1;
    WarMap& countryBattleModel_;
    const GameTable& mapBaseCfg_;
    bool isLook_ = false;
};
