#pragma once
// A node of the scene graph: a transform (position, anchor, size, scale, rotation skews, mirroring), its
// look (visibility, opacity, colour tint), its place among its siblings (z-order, then the order in which
// it was added), a tag and a name, and its children.
//
// A parent owns its children; a child knows its parent by a plain pointer. A node is on the running scene
// ("running") between its enter and its exit. Its actions and timers only advance while it runs, and end
// for good when it is cleaned up: on removal from its parent (unless asked not to), when its scene is
// replaced, or when it is destroyed.
//
// New kinds of node (sprites, labels, widgets) derive from this class and name themselves through kind();
// describe() gives the text the scene dump shows for them.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Director;

class Node : public std::enable_shared_from_this<Node> {
  public:
    static constexpr int kNoTag = -1;
    using EnterExitListener = std::function<void(Node& node, bool entered)>;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The kind's name in the scene dump ("Node", "Sprite", "Label", ...).
    virtual std::string kind() const { return "Node"; }
    // The node's line in the scene dump after its kind: the name, visible or hidden, and what the kind
    // adds (a label its text). A kind that must keep its content private leaves it out.
    virtual std::string describe() const;

    // --- Transform
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(double x, double y) { setPosition(Vec2{x, y}); }
    // Fractions of the content size; the point of the node that sits at its position.
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size size);

    void setScale(double s);
    void setScaleX(double s);
    void setScaleY(double s);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    // Rotation in degrees, clockwise: both skews at once.
    void setRotation(double degrees);
    double rotation() const { return skewX_; }
    // Turns the node's y axis (x skew) and x axis (y skew) separately; equal skews are a rotation.
    void setRotationSkewX(double degrees);
    void setRotationSkewY(double degrees);
    double rotationSkewX() const { return skewX_; }
    double rotationSkewY() const { return skewY_; }
    // The angle about the vertical axis at which a camera orbiting the node sees it (OrbitCamera): the flat
    // drawing shows the node's width scaled by its cosine, so 90 degrees shows it edge-on.
    void setOrbitAngleZ(double degrees);
    double orbitAngleZ() const { return extras_ ? extras_->orbitZ : 0; }
    // Mirrors the node's content box, children included, about its vertical or horizontal centre line.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    // From this node's space to its parent's.
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    // The box around the node's content in its parent's space.
    Rect boundingBox() const;
    // Whether a point in world space falls inside the node's content box, however the node is turned.
    bool hitTest(Vec2 world) const;

    // --- Look
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    // The opacity drawn: the node's own, times that of each ancestor up to the first that does not
    // cascade its opacity.
    std::uint8_t displayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B displayedColor() const;
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Draws the node's own picture in grey, its colours reduced to their brightness; its children keep
    // their colours.
    void setGrey(bool grey) { grey_ = grey; }
    bool isGrey() const { return grey_; }
    // Draws the node's own picture with its alpha taken from this mask picture (a ".pkm" or any picture
    // file, its brightness being the alpha), sampled where the picture is; empty: no mask.
    void setAlphaMask(std::string maskFile);
    const std::string& alphaMask() const;

    // --- Identity and order
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int localZOrder() const { return zOrder_; }
    // A new z-order also puts the node above its siblings of that z-order.
    void setLocalZOrder(int z);

    // --- Tree
    // Adds `child` above the siblings of its z-order. A child that already has a parent, or that is this
    // node or one of its ancestors, is refused with a log line.
    void addChild(std::shared_ptr<Node> child);
    void addChild(std::shared_ptr<Node> child, int z);
    void addChild(std::shared_ptr<Node> child, int z, int tag);
    void addChild(std::shared_ptr<Node> child, int z, const std::string& name);
    // Takes `child` out; it leaves the scene first when it was on it. With `cleanup` its actions and timers
    // (and those of its subtree) end for good; without, a node moved elsewhere keeps them.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Children in draw order: by z-order, and at equal z-order in the order they were added (a later one
    // is drawn over an earlier one). Copy the list before adding or removing children while walking it.
    const std::vector<std::shared_ptr<Node>>& children() const;
    std::size_t childCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    // The first direct child, in draw order, with this tag or name.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }

    // --- Scene membership
    bool isRunning() const { return running_; }
    // Hooks of a kind: the node has joined, or is about to leave, the running scene. A parent enters
    // before its children and leaves after them.
    virtual void onEnter() {}
    virtual void onExit() {}
    // For code that watches a node it did not make; called after onEnter and after onExit.
    int addEnterExitListener(EnterExitListener listener);
    void removeEnterExitListener(int id);

    // --- Actions (see Action.h); they advance only while the node runs.
    Action* runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- Timers bound to this node; they run only while it runs and end when it is cleaned up.
    Scheduler::TimerId scheduleUpdate(Scheduler::Callback callback, int priority = 0);
    Scheduler::TimerId schedule(Scheduler::Callback callback, double interval,
                                unsigned repeat = Scheduler::kForever, double delay = -1);
    Scheduler::TimerId scheduleOnce(Scheduler::Callback callback, double delay);
    void unschedule(Scheduler::TimerId id);
    void unscheduleAll();

    // --- Values that game code keeps on a node under a name.
    void setUserField(const std::string& key, std::any value);
    const std::any* userField(const std::string& key) const;
    template <class T>
    const T* userFieldAs(const std::string& key) const {
        const std::any* v = userField(key);
        return v ? std::any_cast<T>(v) : nullptr;
    }
    bool removeUserField(const std::string& key);

    // Kinds that show a picture show the one named (a cached sprite frame, else the file of that path);
    // other kinds ignore it. Timelines and animations change pictures through this.
    virtual void showPicture(const std::string& name) {}

  private:
    friend class Director;

    // What few nodes have, made when first set, so that the many nodes without stay small.
    struct Extras {
        double orbitZ = 0;
        std::string alphaMask;
        std::vector<std::pair<int, EnterExitListener>> listeners;
        int nextListenerId = 1;
        std::map<std::string, std::any> userFields;
    };
    Extras& extras();

    void markTransformDirty() { transformDirty_ = true; }
    void enterTree();
    void exitTree();
    void cleanupTree();
    void sortChildren() const;
    void notifyListeners(bool entered);

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    double scaleX_ = 1, scaleY_ = 1;
    double skewX_ = 0, skewY_ = 0;
    mutable AffineTransform toParent_;

    Node* parent_ = nullptr;
    mutable std::vector<std::shared_ptr<Node>> children_;
    std::uint64_t arrival_ = 0;
    std::string name_;
    std::unique_ptr<Extras> extras_;
    int tag_ = kNoTag;
    int zOrder_ = 0;

    Color3B color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool flipX_ = false, flipY_ = false;
    mutable bool transformDirty_ = true;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool grey_ = false;
    mutable bool childrenUnsorted_ = false;
    bool running_ = false;
    bool hasTimers_ = false;
    bool hasActions_ = false;
};

}  // namespace engine
