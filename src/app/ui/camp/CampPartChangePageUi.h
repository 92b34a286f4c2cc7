#pragma once
// A page of the part refit: the part's level, its refit level and the next ("Max" at the cap), the main
// value, the refit bonus now and after the step, the ships it fits, the refit item cell (rebuilt only when
// the cost changes; its count pure red while too few items are held, "--" at the cap) and the count held,
// with the link to where refit items come from. It does not follow the models by itself: it redraws when
// it is shown for a part and after a successful refit.

#include "app/ui/camp/CampPartPageUi.h"

class CampPartChangePageUi : public CampPartPageUi {
  public:
    // The kind of the get-more guide that lists where parts and their items come from.
    static constexpr int kGetMoreParts = 1;

    CampPartChangePageUi();

    void loadPartInfo() override;
    void getMaterialButtonClick();

  protected:
    void bindLocalString() override;
};
