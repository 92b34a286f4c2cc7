#pragma once
// A pager of full-size pages turned by a horizontal swipe or by arrow buttons. It keeps no list of items:
// the screen's page factory makes (or reuses, through dequeueCell) the page one step before or after the
// current one just before each turn, so the pager runs through any number of items and may wrap around.
// When the factory reuses the page that dequeueCell offers, at most two pages exist.
//
// Pages have their anchor at their centre; the page in view sits at the pager's centre, the next one a
// pager's width to the right, the previous one a width to the left. A turn slides every page by a width in
// 0.2 s; turns asked for meanwhile are ignored.
//
// Swipes are heard by a layer over the pager that takes single touches before everything else without
// keeping them from the rest: a release more than 20 pixels left of where the touch began turns to the next
// page, one more than 20 pixels right to the previous one. Touches that begin in the screen's bottom strip,
// 120 pixels high, are left alone.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Panel.h"

class PageView : public engine::Panel {
  public:
    // Makes the page to show: increment 0 for the first page, +1 for the next, -1 for the previous; index is
    // the turn counter plus the increment, absent on the first call.
    using Factory = std::function<std::shared_ptr<engine::Node>(PageView& pager, int increment,
                                                                std::optional<int> index)>;
    static constexpr double kSlideSeconds = 0.2;
    static constexpr double kSwipeDistance = 20;
    static constexpr double kBottomStrip = 120;
    static constexpr int kTouchPriority = -1000;

    // A pager of `panel`'s size at the panel's centre, added to it.
    static std::shared_ptr<PageView> create(engine::Node& panel);
    PageView();

    std::string kind() const override { return "PageView"; }

    void bindScriptHandler(Factory factory) { listener_ = std::move(factory); }
    // Asks the factory for the first page and shows it at the centre.
    void reloadData();
    void addPage(const std::shared_ptr<engine::Node>& page) { insertPage(page, 0); }
    // Adds the page, once, and places it `increment` widths right of the centre.
    void insertPage(const std::shared_ptr<engine::Node>& page, int increment = 0);
    void scrollToNextPage() { turn(1); }
    void scrollToLastPage() { turn(-1); }
    // A page that lay outside the view after the last turn, for the factory to reuse; nullptr for none.
    std::shared_ptr<engine::Node> dequeueCell() const;
    // The page in view after the last turn; nullptr before the first turn ends.
    engine::Node* getCurPage() const { return curPageView_.lock().get(); }
    // Whether swipes turn pages; the arrow buttons turn them either way.
    void setTouchScrollEnabled(bool enabled) { scrollEndled_ = enabled; }
    bool isTouchScrollEnabled() const { return scrollEndled_; }
    // Sorts the pages into the one in view and the free ones, ending a turn.
    void refreshView();

    int index() const { return index_; }
    bool isMoveing() const { return isMoveing_; }
    const std::vector<std::shared_ptr<engine::Node>>& pageCells() const { return pageCells_; }
    const std::vector<std::shared_ptr<engine::Node>>& freePageCells() const { return freePageCells_; }

  private:
    void buildTouchLayer();
    void turn(int increment);

    std::vector<std::shared_ptr<engine::Node>> pageCells_;
    std::vector<std::shared_ptr<engine::Node>> freePageCells_;
    std::weak_ptr<engine::Node> curPageView_;
    int index_ = 0;
    bool isMoveing_ = false;
    bool scrollEndled_ = true;
    Factory listener_;
    std::shared_ptr<engine::Node> touchLayer_;
    engine::Vec2 touchBegan_;
};
