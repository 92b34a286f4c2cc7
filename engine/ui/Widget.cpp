/*
 * Turns the touches the dispatcher delivers into highlight changes, callbacks and taps, and keeps
 * the node's size in step with the given or natural size. One touch is followed at a time:
 * onTouchBegan claims it and stores its id, and the later phases ignore other ids. In each phase
 * the widgets beneath hear the event through propagate before this widget's own callback does.
 * Subclasses follow the changes through onPressStateChanged, onTapped and onSizeChanged.
 */
#include "engine/ui/Widget.h"

#include "engine/core/ExceptionBarrier.h"
#include "engine/ui/InputListeners.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/TouchDispatcher.h"

namespace engine {

Widget::Widget() = default;

std::string Widget::describe() const {
    std::string line = Node::describe();
    if (!enabled_) line += " disabled";
    return line;
}

// --- Touch

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // The listener is made and attached once, on the first enabling; later calls only switch it on
    // or off.
    if (enabled && !listener_) {
        listener_ = std::make_shared<TouchListener>();
        listener_->onBegan = [this](const Touch& t) { return onTouchBegan(t); };
        listener_->onMoved = [this](const Touch& t) { onTouchMoved(t); };
        listener_->onEnded = [this](const Touch& t) { onTouchEnded(t); };
        listener_->onCancelled = [this](const Touch& t) { onTouchCancelled(t); };
        // setSwallowTouches may have been called before the listener existed, so the stored choice
        // is applied here.
        listener_->setSwallowTouches(swallow_);
        TouchDispatcher::instance().attach(*this, listener_);
    }
    if (listener_) listener_->setEnabled(enabled);
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

bool Widget::hitTestTouch(Vec2 world) const {
    if (!isVisibleOnScreen(*this) || !hitTest(world)) return false;
    for (const Node* p = parent(); p; p = p->parent())
        if (auto* w = dynamic_cast<const Widget*>(p); w && w->clipsChildren() && !w->hitTest(world))
            return false;
    return true;
}

void Widget::cancelTap() {
    if (!touched_) return;
    // Stays set until the next touch begins, so moving back over the widget does not highlight it
    // again. The touch is still followed and ends as Canceled.
    tapCancelled_ = true;
    setHighlighted(false);
}

bool Widget::onTouchBegan(const Touch& touch) {
    // Returning false leaves the touch to the next listener; a second finger is refused this way
    // while the first is down.
    if (touched_ || !enabled_ || !hitTestTouch(touch.location)) return false;
    for (Widget* p = parentWidget(); p; p = p->parentWidget())
        if (!p->isEnabled()) return false;
    touched_ = true;
    touchId_ = touch.id;
    tapCancelled_ = false;
    began_ = moved_ = touch.location;
    setHighlighted(true);
    // The touch state is set before this call because cancelTap ignores an untouched widget: a
    // view beneath could not take the touch over otherwise.
    propagate(TouchEventType::Began, touch);
    fireTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    if (!touched_ || touch.id != touchId_) return;
    moved_ = touch.location;
    propagate(TouchEventType::Moved, touch);
    // Comes after propagate, so a drag taken over during this move already keeps the highlight
    // off.
    setHighlighted(!tapCancelled_ && hitTestTouch(touch.location));
    fireTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    if (!touched_ || touch.id != touchId_) return;
    touched_ = false;
    ended_ = touch.location;
    propagate(TouchEventType::Ended, touch);
    // Disabling the widget during the touch also cancels the tap, so enabling it again before the
    // release does not bring the tap back.
    const bool tap = !tapCancelled_ && enabled_ && hitTestTouch(touch.location);
    setHighlighted(false);
    if (!tap) {
        // The widget's own callback hears Canceled when no tap results, although the widgets
        // beneath were passed Ended.
        fireTouchEvent(TouchEventType::Canceled);
        return;
    }
    onTapped();
    fireTouchEvent(TouchEventType::Ended);
    // The callback is copied so that it outlives its own replacement during the call;
    // fireTouchEvent does the same.
    if (ClickCallback click = clickCallback_) ExceptionBarrier::run("a click", [&] { click(*this); });
}

void Widget::onTouchCancelled(const Touch& touch) {
    if (!touched_ || touch.id != touchId_) return;
    touched_ = false;
    ended_ = touch.location;
    propagate(TouchEventType::Canceled, touch);
    setHighlighted(false);
    fireTouchEvent(TouchEventType::Canceled);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch) {
    if (Widget* p = parentWidget()) {
        // Holds the parent through the call, which may take it out of the tree. The sender stays
        // the widget first touched, however far the event travels.
        auto keep = p->weak_from_this().lock();
        p->interceptTouchEvent(type, sender, touch);
    }
}

void Widget::propagate(TouchEventType type, const Touch& touch) {
    if (!swallow_ || !propagate_) return;
    if (Widget* p = parentWidget()) {
        auto keep = p->weak_from_this().lock();
        p->interceptTouchEvent(type, *this, touch);
    }
}

void Widget::fireTouchEvent(TouchEventType type) {
    if (TouchCallback callback = touchCallback_)
        ExceptionBarrier::run("a touch callback", [&] { callback(*this, type); });
}

Widget* Widget::parentWidget() const {
    for (Node* p = parent(); p; p = p->parent())
        if (auto* w = dynamic_cast<Widget*>(p)) return w;
    return nullptr;
}

// --- State

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On a highlighted widget this triggers onPressStateChanged once before the call below;
    // enabled_ is already false, so both calls see the disabled look.
    if (!enabled) cancelTap();
    onPressStateChanged();
}

void Widget::setBright(bool bright) {
    if (bright_ == bright) return;
    bright_ = bright;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

// --- Size

void Widget::setContentSize(Size size) {
    // Stored first because the default contentNaturalSize returns customSize_, so a plain widget
    // that adapts still takes the given size.
    customSize_ = size;
    Node::setContentSize(ignoreSize_ ? contentNaturalSize() : size);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    updateSizeFromContent();
}

void Widget::updateSizeFromContent() {
    // Overwrites the given size. A widget of 200 by 50 that adapts to content of 80 by 40 stays 80
    // by 40 when adapting is turned off again.
    if (ignoreSize_) customSize_ = contentNaturalSize();
    Node::setContentSize(customSize_);
    onSizeChanged();
}

void Widget::fitPicture(NineSliceSprite& picture, bool nineSlice) const {
    const Size size = contentSize();
    picture.setAnchorPoint({0.5, 0.5});
    picture.setPosition(size.width / 2, size.height / 2);
    picture.setScale9Enabled(nineSlice);
    if (nineSlice) {
        picture.setScale(1);
        picture.setPreferredSize(size);
        return;
    }
    picture.clearPreferredSize();
    if (ignoreSize_) {
        picture.setScale(1);
        return;
    }
    const Size natural = picture.pictureSize();
    // A picture of 50 by 20 in a box of 100 by 60 is scaled by 2 and 3. A picture without width or
    // height keeps scale 1 on that axis, which avoids a division by zero.
    picture.setScaleX(natural.width > 0 ? size.width / natural.width : 1);
    picture.setScaleY(natural.height > 0 ? size.height / natural.height : 1);
}

}  // namespace engine
