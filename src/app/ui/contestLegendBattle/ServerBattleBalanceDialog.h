#pragma once
// The end of a peak war for the player, opened on the peak-war map once the war's result is there: the
// player's portrait, name, war counters, win rank and camp, the camps' final order with the extra reward
// of the first two places, and a notice that the rewards arrive later. Confirming it, or its frame's
// close, closes every open dialog (the map included) without a tutorial step.
//
// Everything but the win rank is taken from the peak-war map as it stands when the dialog is built. A
// place of the camps' order that has no standing record shows no icon; without any records the three
// places show camps 1, 2 and 3.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ServerBattleBalanceDialog : public BaseDialog {
  public:
    ServerBattleBalanceDialog();

    // A share (0.125) as the percent number shown (12.5): up to 14 significant digits, no trailing zeros.
    static std::string sharePercent(double share);

    void btnConfirmClick();
    void close() override;

  protected:
    void init() override;

  private:
    void fillOwnRecord();
    void requestWinRank();
    void fillCamp();
    void clipPortrait();
    void fillCampRanking();
};
