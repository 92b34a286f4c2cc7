#pragma once
// A page of the part upgrade: the part's level and the next one ("Max" only at the top player level with
// the part at that level's cap), its refit level, the main value and its gain per level, the refit bonus,
// the ships it fits, and the gold of the next level in the shared reward cell, rebuilt only when the gold
// changes. The worn-by row of the layout stays hidden.

#include "app/ui/camp/CampPartPageUi.h"

class CampPartUpgradePageUi : public CampPartPageUi {
  public:
    CampPartUpgradePageUi();

    // Whether the page shows the part at the top: the player at the top level and the part at its cap.
    static bool atMaximum(long long playerLevel, long long partLevel);

    void loadPartInfo() override;

  protected:
    void bindLocalString() override;
};
