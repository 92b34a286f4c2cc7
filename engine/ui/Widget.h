#pragma once
// The base of the toolkit's widgets: a node that can take touches, be enabled or disabled, look bright or
// dimmed, and report its touches and taps.
//
// A tap is a touch that begins on the widget and ends on it, on a widget that is enabled, and that no view
// beneath took over as a drag. A touch hits the widget when it falls in its content box, the widget and its
// ancestors are visible, and it lies inside every clipping ancestor.
//
// A touch or click callback that throws is logged and dropped; the widget's own state stays as the touch
// left it.
//
// A widget that swallows its touches passes each of their events on to the widgets beneath it in the tree
// (interceptTouchEvent), so that a drag that starts on a button inside a scroll view still scrolls it. One
// that lets touches pass has no need: the views beneath hear the touch themselves.
//
// Size: a widget whose size adapts to its content (a picture or a text) takes that size, whatever size it
// is given; otherwise it keeps the size it was given.
//
// Drawing: a widget draws its own parts (renderParts: pictures, texts) in its own space under its children,
// as if they were its first children; they take the widget's displayed colour, opacity and grey flag.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Touch.h"

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Canceled };

// Where a widget's picture comes from: a whole picture file or a frame of a loaded sheet.
enum class TextureType { File, Frame };

class NineSliceSprite;

class Widget : public Node {
  public:
    using TouchCallback = std::function<void(Widget& widget, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget& widget)>;

    Widget();

    std::string kind() const override { return "Widget"; }
    std::string describe() const override;

    // --- Touch
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // On by default: a touch the widget takes reaches nothing behind it.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    // On by default: see the header comment.
    void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
    bool isPropagateTouchEvents() const { return propagate_; }

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    bool hitTestTouch(Vec2 world) const;
    // A view beneath that takes the touch over as a drag calls this: the touch then ends in no tap.
    void cancelTap();
    bool isTouched() const { return touched_; }
    Vec2 touchBeganPosition() const { return began_; }
    Vec2 touchMovePosition() const { return moved_; }
    Vec2 touchEndPosition() const { return ended_; }

    // --- State
    // A disabled widget takes no touches and shows its disabled look.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // A widget that is not bright shows its disabled look but still takes touches.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    // True while a touch that began on it is on it.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    // --- Size
    void setContentSize(Size size) override;
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    // The size last given (or, while adapting, the content's).
    Size customSize() const { return customSize_; }

    // --- Drawing
    virtual std::vector<const Node*> renderParts() const { return {}; }
    // Whether the widget cuts its children to its content box.
    virtual bool clipsChildren() const { return false; }

  protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    // A touch event of a child widget, passed down. The default passes it on to the next widget beneath.
    virtual void interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch);
    // The look must follow highlight, enabled or bright.
    virtual void onPressStateChanged() {}
    // A tap, before the touch and click callbacks hear of it.
    virtual void onTapped() {}
    // The content size changed.
    virtual void onSizeChanged() {}
    // The size of the content the widget adapts to.
    virtual Size contentNaturalSize() const { return customSize_; }
    // Re-reads the natural size after the content changed.
    void updateSizeFromContent();

    // The nearest ancestor that is a widget.
    Widget* parentWidget() const;
    bool isPressedLook() const { return highlighted_ && enabled_ && bright_; }
    bool isDisabledLook() const { return !enabled_ || !bright_; }

    // Places a picture part: centred; stretched over the content box as a nine-slice, or scaled to it
    // while the widget keeps a size of its own, or at its own size.
    void fitPicture(NineSliceSprite& picture, bool nineSlice) const;

  private:
    void propagate(TouchEventType type, const Touch& touch);
    void fireTouchEvent(TouchEventType type);

    std::shared_ptr<TouchListener> listener_;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool propagate_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool tapCancelled_ = false;
    bool ignoreSize_ = false;
    Size customSize_;
    bool touched_ = false;
    int touchId_ = 0;
    Vec2 began_, moved_, ended_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

}  // namespace engine
