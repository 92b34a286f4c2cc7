#pragma once
// The body of the officer detail: the head with its header rows (country, level against its cap, stars,
// the classes it is good at, the pieces against the next promotion), the serving ship, the five fighting
// attributes, the two specialties and the five promotions, lit where they hold. It reads the models each
// time the dialog asks it to fill itself; in mode 0 the ship is the one on the dialog's position. It is the
// one cell of the dialog's scrolling list.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class OfficerDetailedTopUi : public BaseListViewCellUi {
  public:
    OfficerDetailedTopUi(std::string officerId, int mode, int positionIndex);

    std::string className() const override { return "OfficerDetailedTopUi"; }
    void fill();
    // What the replace button runs (the dialog's; none in view-only mode).
    void setChangeCallback(std::function<void()> callback) { onChangeButton_ = std::move(callback); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void changeButtonClick();
    void rightTop5ButtonClick();
    void fillHeader();
    void fillShip();
    void fillSpecialties();
    void fillPromotions();
    // The ship instance the officer serves on, as this body reads it.
    std::optional<std::string> servingShip() const;

    std::string officerId_;
    int mode_;
    int positionIndex_;
    std::function<void()> onChangeButton_;
};
