#pragma once
// The toolkit's scroll view: a panel (the view) that shows part of a larger content container and moves
// it with the finger, vertically, horizontally or both. Content goes into innerContainer().
//
// Positions: the container's position is that of its bottom-left corner in the view. Along each axis it
// rests between (view size - container size) and 0: vertically 0 shows the end of the content at the
// view's bottom and (view height - container height) its start at the view's top; horizontally 0 shows the
// start at the left edge. The container is never smaller than the view. A new view shows the content's
// start (top, left). When the container's size changes, its top edge stays where it was, as far as the
// range allows.
//
// Touch: a drag moves the container by the finger's travel along the view's directions. Past an end, a
// bouncing view follows at half the travel and springs back on release; one that does not bounce stops at
// the end. After a release within the range the container glides on and slows down (inertia), unless that
// is turned off. A touch on a swallowing child widget reaches the view through interceptTouchEvent; once
// it has travelled more than 10 pixels along the view's directions the child's tap is called off. The
// container moves before the view's own touch callback hears of a move.
//
// The view clips its children by default.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/ui/Panel.h"

namespace engine {

class ScrollView : public Panel {
  public:
    enum class Direction { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };
    static constexpr double kChildTapCancelDistance = 10;

    static std::shared_ptr<ScrollView> create(Size viewSize = {}, Direction direction = Direction::Vertical);
    ScrollView();

    std::string kind() const override { return "ScrollView"; }
    std::string describe() const override;

    virtual void setDirection(Direction direction);
    Direction direction() const { return direction_; }

    Panel& innerContainer() { return *container_; }
    const Panel& innerContainer() const { return *container_; }
    // At least the view's size on each axis.
    void setInnerContainerSize(Size size);
    Size innerContainerSize() const { return container_->contentSize(); }
    // Moves the container there, outside the resting range too.
    void setInnerContainerPosition(Vec2 position);
    Vec2 innerContainerPosition() const { return container_->position(); }
    // The resting range: minContainerPosition() to (0, 0).
    Vec2 minContainerPosition() const;

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }

    // Jumps put the container at once at a place in the resting range, stopping any glide.
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToTopLeft();
    void jumpToTopRight();
    void jumpToBottomLeft();
    void jumpToBottomRight();
    // 0 is the start (top), 100 the end (bottom); clamped.
    void jumpToPercentVertical(double percent);
    // 0 is the start (left), 100 the end (right); clamped.
    void jumpToPercentHorizontal(double percent);
    void jumpToPercentBothDirection(Vec2 percent);
    // Scrolls to the percents of jumpToPercentBothDirection over `seconds`, slowing down towards them.
    void scrollToPercentBothDirection(Vec2 percent, double seconds);

    // True while a finger drags the container or it glides, springs back or scrolls by itself.
    bool isScrolling() const { return dragging_ || moving_ != Motion::None; }
    void stopScrolling();

  protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch) override;
    void onSizeChanged() override;

    // What a release does: springs back past an end, else glides. Pagers snap to a page instead.
    virtual void handleRelease();
    // Moves the container to `target` over `seconds`, slowing down towards it; `done` runs on arrival.
    void scrollTo(Vec2 target, double seconds, std::function<void()> done = {});
    // `position` pulled into the resting range.
    Vec2 clampToRange(Vec2 position) const;
    // How far the finger has travelled along the view's directions since the touch began.
    double dragTravel(const Touch& touch) const;
    bool isDragging() const { return dragging_; }
    // The finger's travel since the touch began, along the view's directions.
    Vec2 dragOffset() const { return dragRaw_ - dragStartRaw_; }

  private:
    enum class Motion { None, Glide, Scroll };

    void handlePress(const Touch& touch);
    void handleMove(const Touch& touch);
    void endDrag();
    Vec2 alongDirections(Vec2 v) const;
    // Where the container shows for a finger position that has gone `raw` (rubber band past the ends).
    Vec2 displayedFor(Vec2 raw) const;
    Vec2 rawFor(Vec2 displayed) const;
    void startMotion(Motion motion);
    void keepTicking();
    void step(double dt);

    std::shared_ptr<Panel> container_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool inertia_ = true;

    bool dragging_ = false;
    int dragTouchId_ = 0;
    Vec2 dragRaw_, dragStartRaw_;
    double dragTime_ = 0;
    struct Sample {
        double time;
        Vec2 moved;
    };
    std::vector<Sample> samples_;

    Motion moving_ = Motion::None;
    Vec2 velocity_;
    Vec2 scrollFrom_, scrollTarget_;
    double scrollElapsed_ = 0, scrollSeconds_ = 0;
    std::function<void()> scrollDone_;
    Scheduler::TimerId timer_ = 0;
};

}  // namespace engine
