#pragma once
// The part refit: one own part per page (its refit level and the next, the refit bonus now and after the
// step, the refit items it costs against those held), one refit step per tap through the camp controller,
// after which the tutorial goes on whatever the outcome. After a success the icon bursts, the page redraws
// from the models and the opener hears of the part shown. A tap beside the dialog closes it.
//
// Made by name with (part, paging, callback: C++); the development driver opens it with a part and,
// optionally, 2 to page through the wearer's slots.

#include <string>

#include "app/ui/camp/CampPartGrowthDialog.h"

class CampPartChangePageUi;

class CampPartChangeDialog : public CampPartGrowthDialog {
  public:
    CampPartChangeDialog(std::string partId, CampPartText::Paging fromType = CampPartText::Paging::AllParts,
                         ChangeCallback changeCallback = {});

    void partChangeButtonClick();
    CampPartChangePageUi* page() const;

  protected:
    void init() override;
    std::shared_ptr<BaseUi> newPage() override;
    void showOnPage(BaseUi& page, const std::string& partId) override;
};
