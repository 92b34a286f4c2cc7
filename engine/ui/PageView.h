#pragma once
// The toolkit's page view: a horizontal scroll view of pages side by side, each in a slot of the view's
// size (the page centred in it). A drag moves the pages with the finger; on release the view turns to the
// next or previous page when the finger travelled more than a fifth of the view's width that way (or more
// than the custom threshold, when one is set), and otherwise settles on the page nearest the view. Turning
// takes 0.3 s; when the page shown changes, the listeners hear Turning once it has arrived. Pages are counted
// from 0.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class PageView : public ScrollView {
  public:
    enum class EventType { Turning };
    using EventCallback = std::function<void(PageView& view, EventType type)>;
    static constexpr double kTurnSeconds = 0.3;
    static constexpr double kTurnFraction = 0.2;

    static std::shared_ptr<PageView> create(Size viewSize = {});
    PageView();

    std::string kind() const override { return "PageView"; }
    std::string describe() const override;

    void addPage(std::shared_ptr<Node> page);
    // An index past the end appends.
    void insertPage(std::shared_ptr<Node> page, std::size_t index);
    void removePage(const Node* page);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    const std::vector<std::shared_ptr<Node>>& pages() const { return pages_; }
    std::size_t pageCount() const { return pages_.size(); }

    std::size_t currentPageIndex() const { return current_; }
    // Shows the page at once; no event.
    void setCurrentPageIndex(std::size_t index);
    // Turns to the page over kTurnSeconds.
    void scrollToPage(std::size_t index);

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // The travel in points past which a release turns the page, in place of a fifth of the width; 0 or
    // less goes back to the fifth.
    void setCustomScrollThreshold(double threshold) { threshold_ = threshold; }
    double customScrollThreshold() const { return threshold_; }

  protected:
    void handleRelease() override;
    void onSizeChanged() override;

  private:
    void layoutPages();
    Vec2 positionOf(std::size_t index) const;

    std::vector<std::shared_ptr<Node>> pages_;
    std::size_t current_ = 0;
    double threshold_ = 0;
    EventCallback eventCallback_;
};

}  // namespace engine
