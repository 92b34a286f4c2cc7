/*
 * Fills one page view with the elite chapter pages and keeps curChapter_ in step with the page in
 * view. Chapters count from 1 and pages from 0, and pageOf is the bridge between them. In init the
 * pages must exist before the backgrounds are placed and the view is scrolled, and curChapter_
 * must be set before either, since both work from it.
 */
#include "app/ui/challenge/ChallengeSeniorUi.h"

#include <algorithm>

#include "app/models/Challenge.h"
#include "app/ui/challenge/ChallengeChapterUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/ui/PageView.h"

REGISTER_CLASS(BaseUi, ChallengeSeniorUi);

void ChallengeSeniorUi::init() {
    BaseUi::init();
    const engine::Size size = engine::Director::instance().winSize();
    setContentSize(size);
    setTouchEnabled(true);
    pageView_ = engine::PageView::create(size);
    pageView_->setName("pageView");
    pageView_->setCustomScrollThreshold(kScrollThreshold);
    addChild(pageView_);
    loadPageView();
    curChapter_ = static_cast<int>(Challenge::instance().getCurChapter(true));
    setBg(false);
    pageView_->scrollToPage(static_cast<std::size_t>(pageOf(curChapter_)));
    pageView_->addEventListener(guarded([this](engine::PageView& view, engine::PageView::EventType) {
        // Page index 0 is chapter 1. The chapter is updated before setBg, which picks its pages
        // from it.
        curChapter_ = static_cast<int>(view.currentPageIndex()) + 1;
        setBg(true);
    }));
}

void ChallengeSeniorUi::loadPageView() {
    for (int chapter = 1; chapter <= kPages; ++chapter) {
        auto page = BaseUi::make<ChallengeChapterUi>(true, chapter);
        page->setName("chapterPage" + std::to_string(chapter));
        pageView_->addPage(page);
        // The same page objects are held here with their own type, so setBg can be called on them
        // without a cast.
        pages_.push_back(std::move(page));
    }
}

int ChallengeSeniorUi::pageOf(int chapter) {
    // Chapter 1 gives page 0, and chapter 9, past the last, gives page 7.
    return std::clamp(chapter - 1, 0, kPages - 1);
}

ChallengeChapterUi* ChallengeSeniorUi::page(int index) const {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
    return pages_[static_cast<std::size_t>(index)].get();
}

void ChallengeSeniorUi::setBg(bool isAsync) {
    // Near the end the clamped indices repeat: chapter 7 gives 6, 7, 7 and keeps 6 and 7, so no
    // page is handled twice.
    std::vector<int> wanted;
    for (int step = 0; step <= 2; ++step) {
        const int index = pageOf(curChapter_ + step);
        if (std::find(wanted.begin(), wanted.end(), index) == wanted.end()) wanted.push_back(index);
    }
    if (!isAsync) {
        for (int index : wanted)
            if (auto* shown = page(index)) shown->setBg();
        return;
    }
    // The backgrounds are frames of a sheet already loaded, so the load is a wait for the next frame, page
    // by page, on this panel's own actions: none outlives the panel.
    std::vector<std::shared_ptr<engine::FiniteTimeAction>> steps;
    for (int index : wanted) {
        // Held weakly, so a waiting step does not keep a page alive and does nothing if it is
        // gone.
        std::weak_ptr<ChallengeChapterUi> target = pages_[static_cast<std::size_t>(index)];
        steps.push_back(std::make_shared<engine::DelayTime>(0));
        steps.push_back(std::make_shared<engine::CallFunc>([target] {
            if (auto shown = target.lock()) shown->setBg();
        }));
    }
    runAction(std::make_shared<engine::Sequence>(std::move(steps)));
}
