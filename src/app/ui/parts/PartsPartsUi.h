#pragma once
// The parts page of the inventory: every part held, worn parts first, each row with its wearer and the
// refit and upgrade buttons.

#include "app/ui/parts/PartsListPage.h"

class PartsPartsUi : public PartsListPage {
  public:
    PartsPartsUi();

  protected:
    const std::vector<std::string>& candidates() const override;
};
