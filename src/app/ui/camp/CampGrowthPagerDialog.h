#pragma once
// The shell of the paged growth dialogs: a pager on the layout's `dialogPanel` whose pages each show one
// subject (a ship, a part). The first page shows the subject the dialog was opened for; a swipe asks the
// subclass for the subject before or after the current one and shows it on the page that left the view
// (or on a new page while there is none), so at most two pages exist. Swipes are off while the compulsory
// guide runs or a guide step is pending; subclasses look again after each successful step.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class PageView;

class CampGrowthPagerDialog : public BaseDialog {
  public:
    const std::string& subjectId() const { return subjectId_; }
    PageView* pageView() const { return pageView_.get(); }
    // The page made last: the one in view.
    BaseUi* curPartView() const { return curPartView_.lock().get(); }

  protected:
    CampGrowthPagerDialog(std::string filePath, std::string subjectId);

    // Builds the pager and its first page; call from `init`.
    void createPager();
    // Swipes follow the guide state as it now is.
    void refreshPagingLock();

    // A new empty page.
    virtual std::shared_ptr<BaseUi> newPage() = 0;
    // Shows `subject` on the page (new or reused).
    virtual void showOnPage(BaseUi& page, const std::string& subject) = 0;
    // The subject `increment` (+1 or -1) steps from `subject`; `subject` itself when no other qualifies.
    virtual std::string stepFrom(const std::string& subject, int increment) const = 0;

  private:
    std::shared_ptr<engine::Node> pageAtIndex(PageView& pager, int increment);

    std::string subjectId_;
    std::shared_ptr<PageView> pageView_;
    std::weak_ptr<BaseUi> curPartView_;
};
