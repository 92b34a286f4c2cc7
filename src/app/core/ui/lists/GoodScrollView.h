#pragma once
// Turns a toolkit scroll view that shows a large map into a map dragged with one finger, gliding on for a
// moment after the finger lifts, and zoomed with two fingers about the point between them. It takes the
// view's touches over (the view's own touch handling is turned off) and listens to the raw fingers on the
// screen; every change is eased, the map following the fingers over 0.06 s.
//
// It is no node: the screen that owns the map keeps it. While the scroll view is on the scene it is on the
// refresh list of `base`, whose frames ease and glide. The content nodes are scaled together; the first one's
// size times the scale is the size of the view's content.
//
// A drag starts once one finger has moved more than 4 pixels (across plus up and down); from then until the
// frame after the last finger lifts, isScaling() is true, so a tap handler on the map can ignore the release
// that ends a drag or pinch. A system-cancelled finger counts as lifted.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/network/Refreshable.h"
#include "engine/core/Geometry.h"

namespace engine {
class MultiTouchListener;
class Node;
class ScrollView;
struct Touch;
}  // namespace engine

class GoodScrollView : public Refreshable, public std::enable_shared_from_this<GoodScrollView> {
  public:
    static constexpr double MAX_SCALE = 2;
    static constexpr double MIN_SCALE = 0.5;
    static constexpr double kEaseSeconds = 0.06;
    static constexpr double kDragStart = 4;
    static constexpr double kLongestStep = 80;
    static constexpr double kGlideFactor = 0.85;
    static constexpr double kGlideEnd = 4;
    static constexpr double kMultiToSingleSeconds = 0.5;

    static std::shared_ptr<GoodScrollView> create(std::shared_ptr<engine::ScrollView> scrollView,
                                                  std::vector<std::shared_ptr<engine::Node>> contents);
    GoodScrollView(std::shared_ptr<engine::ScrollView> scrollView,
                   std::vector<std::shared_ptr<engine::Node>> contents);
    ~GoodScrollView() override;
    GoodScrollView(const GoodScrollView&) = delete;
    GoodScrollView& operator=(const GoodScrollView&) = delete;

    // Turns the finger listener on or off; turning it on forgets every finger.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isScaling() const { return table_.scaling; }
    // Limits of pinching (2 and 0.5 at first).
    void setMaxMinScale(double maxScale, double minScale);
    // Shows the map at once at `scale` about the view's centre, without easing and without the limits.
    void scaleTo(double scale);
    // The easing and the glide.
    void fastTick(double dt) override;
    // True, remembering `value`, when it differs from the value last remembered under `key`.
    bool onValueChange(const std::string& key, double value);

    bool isScrolling() const { return table_.scrolling; }
    bool isMulti() const { return table_.multi; }

  private:
    struct MapScaleTable {
        std::map<int, engine::Vec2> touches;
        int touch1Id = 0, touch2Id = 0;
        double beganDistance = 0, beganMapScale = 1, movedDistance = 0;
        engine::Vec2 beganTouch, beganTouchPercent;
        engine::Vec2 currentScaleCentre, targetScaleCentre;
        double currentScaleScale = 1, targetScaleScale = 1;
        double scaleCxSpeed = 0, scaleCySpeed = 0, scaleScaleSpeed = 0;
        bool scaling = false;
        bool multi = false;
        bool scrolling = false;
        engine::Vec2 lastSingleTouch, lastMoveDistance;
        std::optional<double> multiToSingleCountDown;
    };

    void install();
    void touchesBegan(const std::vector<engine::Touch>& touches);
    void touchesMoved(const std::vector<engine::Touch>& touches);
    void touchesEnded(const std::vector<engine::Touch>& touches);
    // The map's point under `at` stays under the gesture's centre from now on.
    void anchorAt(engine::Vec2 at);
    // Anchors a one-finger drag at `at` with the map's scale as it is.
    void startSingle(engine::Vec2 at);
    void show(engine::Vec2 centre, double scale);
    double mapScale() const;
    // Eases one value towards its target; true when it moved.
    bool ease(const char* key, double& current, double target, double& speed, double dt);

    std::shared_ptr<engine::ScrollView> scrollView_;
    std::vector<std::shared_ptr<engine::Node>> contents_;
    bool enabled_ = true;
    double maxScale_ = MAX_SCALE, minScale_ = MIN_SCALE;
    std::shared_ptr<engine::MultiTouchListener> touchAllAtOnceListener_;
    int enterExitListener_ = 0;
    bool inTick_ = false;
    MapScaleTable table_;
    std::unordered_map<std::string, double> valueChangeListener_;
};
