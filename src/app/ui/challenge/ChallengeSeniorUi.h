#pragma once
// The elite page view of the campaign: eight full-screen elite chapter pages (`ChallengeChapterUi`), one a
// chapter, turned by a swipe of more than 100 points. It opens on the chapter of the next elite stage
// (page 8 alone once every stage is cleared). Backgrounds are placed only on the page in view and the two
// after it, each once: at once when the view is built, after a page turn on the next frame, page by page. It
// takes every touch, so nothing beneath it reacts. No game screen opens it.

#include <memory>
#include <vector>

#include "app/core/ui/BaseUi.h"

namespace engine {
class PageView;
}
class ChallengeChapterUi;

class ChallengeSeniorUi : public BaseUi {
  public:
    static constexpr int kPages = 8;
    static constexpr double kScrollThreshold = 100;

    ChallengeSeniorUi() = default;

    // Backgrounds for the page in view and the two after it; `isAsync`: each on a later frame.
    void setBg(bool isAsync);
    void loadPageView();

    int curChapter() const { return curChapter_; }
    engine::PageView* pageView() const { return pageView_.get(); }
    // Page 0 to 7; nullptr otherwise.
    ChallengeChapterUi* page(int index) const;

  protected:
    void init() override;

  private:
    // The page of a chapter, clamped to the pages there are.
    static int pageOf(int chapter);

    int curChapter_ = 1;
    std::shared_ptr<engine::PageView> pageView_;
    std::vector<std::shared_ptr<ChallengeChapterUi>> pages_;
};
