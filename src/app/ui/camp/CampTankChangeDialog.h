#pragma once
// The ship refit and evolution: one own ship per page (Refit, Evolvable, Evolved or Capped) on the upgrade
// dialog's layouts, with one action button in the middle of the strip: a refit step, or the evolution of a
// quality-5 ship at the top refit level, through the camp controller. After a success the card bursts, the
// page redraws and the opener hears of the ship.

#include <string>

#include "app/ui/camp/CampTankGrowthDialog.h"

class CampTankChangePageUi;

class CampTankChangeDialog : public CampTankGrowthDialog {
  public:
    CampTankChangeDialog(std::string tankId, bool isLineup = false, GrowthCallback changeCallBack = {});

    // The action's title for the ship: "evolve" at the evolution, else "change"; an unknown ship leaves it.
    void refreshPaparInfo(const std::string& tankId);
    void autoUpgradeButtonClick();

    CampTankChangePageUi* page() const;

  protected:
    void init() override;
    std::shared_ptr<BaseUi> newPage() override;
    void showOnPage(BaseUi& page, const std::string& tankId) override;
};
