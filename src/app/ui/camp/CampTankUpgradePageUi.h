#pragma once
// One page of the ship upgrade dialog: the ship's level and the next, its refit level (modulo 6), its base
// attributes with the gain of one level at its refit level, and the gold the next level costs. At the top
// (the player at the highest player level and the ship at that level's ship cap), or where the gold table
// has no next row, the next level and the gains read "Max" and the cost "--". A ship at the cap of a lower
// player level still shows its next level; the upgrade then refuses.

#include <optional>
#include <string>

#include "app/ui/camp/CampTankGrowthPageUi.h"

class CampTankUpgradePageUi : public CampTankGrowthPageUi {
  public:
    // With a ship the page shows it at once; `fromType` is kept and not read.
    explicit CampTankUpgradePageUi(std::optional<std::string> tankId = std::nullopt, int fromType = 1);

    void loadTankInfo() override;
    int fromType() const { return fromType_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    // The three cost slots: gold in slot 1 unless `cost` is none, the others empty.
    void drawCost(std::optional<double> cost, bool canPay);

    int fromType_;
};
