/*
 * Turns swipes into subjects: the pager asks for a page with a step, and the subclass's hooks pick
 * the subject and fill the page.
 */
#include "app/ui/camp/CampGrowthPagerDialog.h"

#include "app/core/ui/lists/PageView.h"
#include "engine/core/Log.h"

CampGrowthPagerDialog::CampGrowthPagerDialog(std::string filePath, std::string subjectId)
    : BaseDialog(std::move(filePath)), subjectId_(std::move(subjectId)) {}

void CampGrowthPagerDialog::createPager() {
    auto* panel = field("dialogPanel");
    if (!panel) return;
    pageView_ = PageView::create(*panel);
    pageView_->bindScriptHandler(
        [this](PageView& pager, int increment, std::optional<int>) { return pageAtIndex(pager, increment); });
    pageView_->reloadData();
    refreshPagingLock();
}

void CampGrowthPagerDialog::refreshPagingLock() {
    if (pageView_) pageView_->setTouchScrollEnabled(isGuideIdle());
}

std::shared_ptr<engine::Node> CampGrowthPagerDialog::pageAtIndex(PageView& pager, int increment) {
    // A page the pager gives back is used again before a new one is made. The subject moves only
    // once a page exists, so a failed `newPage` leaves `subjectId_` unchanged; step 0 shows it as
    // it stands.
    std::shared_ptr<BaseUi> page = std::dynamic_pointer_cast<BaseUi>(pager.dequeueCell());
    if (!page) page = newPage();
    if (!page) {
        engine::log(className(), ": no page to show");
        return nullptr;
    }
    if (increment != 0) subjectId_ = stepFrom(subjectId_, increment);
    showOnPage(*page, subjectId_);
    curPartView_ = page;
    return page;
}
