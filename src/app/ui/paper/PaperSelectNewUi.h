#pragma once
// The selection by quality of the retirement page: a check box for each of 4, 3, 2 and 1 stars
// (qualities 5 and 6 have none). The boxes take no clicks of their own; a tap toggles a box and tells the
// owner the quality and whether it is now ticked.

#include <functional>

#include "app/core/ui/BaseUi.h"

class PaperSelectNewUi : public BaseUi {
  public:
    using Changed = std::function<void(int quality, bool ticked)>;

    PaperSelectNewUi();

    void setChangedCallback(Changed callback) { changed_ = std::move(callback); }
    // The box's field name for quality 1 to 4; empty for another quality.
    static std::string boxName(int quality);
    // Clears every box, telling nobody.
    void clearBoxes();

  protected:
    void bindUiEvent() override;

  private:
    Changed changed_;
};
