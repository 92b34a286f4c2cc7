#pragma once
// The top button bar's announcement strip: a plate with a notice icon and a clipped window for one line of
// text. Nothing gives it an announcement yet, so the window stays empty.

#include "app/core/ui/BaseUi.h"

class MainUiFeelingAfficheUi : public BaseUi {
  public:
    MainUiFeelingAfficheUi();
};
