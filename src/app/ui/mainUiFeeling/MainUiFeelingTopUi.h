#pragma once
// The harbour main screen, the main scene's root in the editions that choose it: a sea view with a
// harbour under a sky, drifting clouds and birds, carrying the top button bar (field
// `mainUiFeelingTopBtnUi`). Everything moves by the nested decor's and the bar's own timelines; the root
// itself holds nothing but its node tree.

#include "app/core/ui/BaseUi.h"

class MainUiFeelingTopUi : public BaseUi {
  public:
    MainUiFeelingTopUi();
};
