#pragma once
// The next-day gift's showcase: the first reward of `tomorrowRewards` (gameCfg). A ship shows its large
// picture and its name in its quality's colour; any other reward shows its icon and name the same way.

#include <string>

#include "app/core/ui/BaseUi.h"

class TommorrowTankGroupUi : public BaseUi {
  public:
    TommorrowTankGroupUi();

  protected:
    void bindUiNode() override;
};
