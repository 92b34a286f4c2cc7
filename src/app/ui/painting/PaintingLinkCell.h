#pragma once
// One way to obtain paint schemes in a source dialog, its text "painting_link_" followed by the link id.
// Link 1 leads to the paint-scheme screen's compose tab, link 2 to its exchange tab: the open screen
// switches to the tab, else a new screen opens on it, and the source dialogs close. Any other link says
// "unopened".

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class PaintingLinkCell : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 464;
    static constexpr double kHeight = 130;

    explicit PaintingLinkCell(std::string linkId);

    const std::string& linkId() const { return linkId_; }
    // Follows a link, as a tap on its row does.
    static void follow(const std::string& linkId);

  protected:
    void bindLocalString() override;

  private:
    void btnLinkClick();

    std::string linkId_;
};
