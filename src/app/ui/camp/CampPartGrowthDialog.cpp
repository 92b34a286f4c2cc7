/*
 * Holds what the upgrade and refit dialogs share: building the pager, paging by the arrows and the
 * work after a successful step. A subclass calls createPagesAndArrows from init and later hands
 * stepDone its own way to reload the page.
 */
#include "app/ui/camp/CampPartGrowthDialog.h"

#include "app/core/ui/lists/PageView.h"
#include "app/ui/camp/CampPartBigIconUi.h"

CampPartGrowthDialog::CampPartGrowthDialog(std::string filePath, std::string partId,
                                           CampPartText::Paging fromType, ChangeCallback changeCallback)
    : CampGrowthPagerDialog(std::move(filePath), std::move(partId)),
      fromType_(fromType),
      changeCallback_(std::move(changeCallback)) {
    FLEET_HANDLERS(CampPartGrowthDialog, leftButtonClick, rightButtonClick);
}

void CampPartGrowthDialog::createPagesAndArrows() {
    createPager();
    if (auto* arrows = field("leftRightButtonPanel")) arrows->setLocalZOrder(2);
}

void CampPartGrowthDialog::leftButtonClick() {
    if (auto* pager = pageView()) pager->scrollToLastPage();
}

void CampPartGrowthDialog::rightButtonClick() {
    if (auto* pager = pageView()) pager->scrollToNextPage();
}

CampPartBigIconUi* CampPartGrowthDialog::shownIcon() const {
    auto* page = curPartView();
    return page ? dynamic_cast<CampPartBigIconUi*>(page->findField("campPartBigIconUi")) : nullptr;
}

void CampPartGrowthDialog::stepDone(const std::function<void()>& reload) {
    // Without a page on show there is nothing to burst or reload, but the opener still hears of
    // the step.
    if (curPartView()) {
        if (auto* icon = shownIcon()) icon->playParticle();
        reload();
    }
    // partId() is read only now, not when the step was asked for. An empty callback, as the
    // development driver gives, is skipped.
    if (changeCallback_) changeCallback_(partId());
    refreshPagingLock();
}
