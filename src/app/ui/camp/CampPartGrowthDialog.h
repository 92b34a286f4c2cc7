#pragma once
// The paged part growth dialogs (upgrade, refit): pages go through the slots of the line-up ship that
// wears the part or through all own parts in part order, by swipes and by the side arrows, which the
// tutorial does not lock. The opener hears of each successful step with the part shown then, which
// differs from the part stepped when the player paged while the request was under way.

#include <functional>
#include <string>

#include "app/ui/camp/CampGrowthPagerDialog.h"
#include "app/ui/camp/CampPartText.h"

class CampPartBigIconUi;

class CampPartGrowthDialog : public CampGrowthPagerDialog {
  public:
    using ChangeCallback = std::function<void(const std::string& partId)>;

    const std::string& partId() const { return subjectId(); }
    CampPartText::Paging fromType() const { return fromType_; }

    void leftButtonClick();
    void rightButtonClick();

  protected:
    CampPartGrowthDialog(std::string filePath, std::string partId, CampPartText::Paging fromType,
                         ChangeCallback changeCallback);

    // Builds the pager and raises the arrows over its pages; call from `init`.
    void createPagesAndArrows();
    std::string stepFrom(const std::string& partId, int increment) const override {
        return CampPartText::stepFrom(partId, fromType_, increment);
    }
    // After a success: the shown page's icon bursts, the page redraws from the models (`reload`), the
    // opener hears of the part shown, and the swipes follow the guide again.
    void stepDone(const std::function<void()>& reload);
    CampPartBigIconUi* shownIcon() const;

  private:
    CampPartText::Paging fromType_;
    ChangeCallback changeCallback_;
};
