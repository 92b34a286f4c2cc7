#pragma once
// The standard main screen, the main scene's root in the editions without the harbour view: a backdrop
// under the top button bar (field `mainUiFeelingTopBtnUi`, which the tutorial reads in every edition),
// the strip of buildings along the bottom, the chat strip above it, the column of timed shortcuts down the
// right edge and the glow over the bar's campaign entry in the lower right.

#include "app/core/ui/BaseUi.h"

class MainUi : public BaseUi {
  public:
    MainUi();

  protected:
    void init() override;
};
