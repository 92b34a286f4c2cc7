/*
 * Keeps the scene tree and what hangs on each node. A parent owns its children through shared
 * pointers, and a child points back with a plain pointer that is cleared on removal and when the
 * parent dies. Setters only mark the transform or the child order as stale; the next reader
 * recomputes it. Actions and timers live in the director's action manager and scheduler under the
 * node's address, so the node resumes them on entering the running tree, pauses them on leaving,
 * and removes them on cleanup and destruction. Hooks may change the tree while it is walked, so
 * the walks use copies of the child list.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
// One count for all nodes, raised at each add and z-order change, so no two siblings share a
// number.
std::uint64_t arrivalCounter = 0;
constexpr std::size_t kFirstChildren = 4;

std::uint8_t toByte(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // Asks only for an existing director, since a node may die while the process shuts down. The
    // manager and scheduler know this node by its address and must forget it before it is gone.
    if (Director* d = Director::existing()) {
        if (hasActions_) d->actionManager().removeAllActionsFromTarget(this);
        if (hasTimers_) d->scheduler().unscheduleAllFor(this);
    }
    // A child held elsewhere outlives this node and must not keep a pointer to it.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

std::string Node::describe() const {
    return "name=" + nlohmann::json(name_).dump() + (visible_ ? " visible" : " hidden") +
           (grey_ ? " grey" : "") + (tag_ != kNoTag ? " tag=" + std::to_string(tag_) : "");
}

// --- Transform

void Node::setPosition(Vec2 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    size_ = size;
    markTransformDirty();
}

void Node::setScale(double s) {
    scaleX_ = scaleY_ = s;
    markTransformDirty();
}

void Node::setScaleX(double s) {
    scaleX_ = s;
    markTransformDirty();
}

void Node::setScaleY(double s) {
    scaleY_ = s;
    markTransformDirty();
}

void Node::setRotation(double degrees) {
    // Equal skews make a plain turn.
    skewX_ = skewY_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(double degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(double degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

void Node::setOrbitAngleZ(double degrees) {
    // Zero is already the angle of a node without extras, so nothing is allocated for it.
    if (degrees == 0 && !extras_) return;
    extras().orbitZ = degrees;
    markTransformDirty();
}

Node::Extras& Node::extras() {
    // Made on first use, so nodes that need none of these fields pay only for a pointer.
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

void Node::setAlphaMask(std::string maskFile) {
    if (maskFile.empty() && !extras_) return;
    extras().alphaMask = std::move(maskFile);
}

const std::string& Node::alphaMask() const {
    // Gives the returned reference something lasting to point to when the node has no extras.
    static const std::string none;
    return extras_ ? extras_->alphaMask : none;
}

void Node::setFlippedX(bool flipped) {
    flipX_ = flipped;
    markTransformDirty();
}

void Node::setFlippedY(bool flipped) {
    flipY_ = flipped;
    markTransformDirty();
}

const AffineTransform& Node::nodeToParentTransform() const {
    // The result is cached, so any change to a value read below must mark the transform dirty, or
    // the old matrix stays in use.
    if (!transformDirty_) return toParent_;
    constexpr double toRadians = std::numbers::pi / 180;
    // Most nodes are not turned, and a turned one mostly has both skews alike: a sine and cosine each.
    double sinX = 0, cosX = 1;
    if (skewX_ != 0) {
        sinX = std::sin(skewX_ * toRadians);
        cosX = std::cos(skewX_ * toRadians);
    }
    double sinY = sinX, cosY = cosX;
    if (skewY_ != skewX_) {
        sinY = std::sin(skewY_ * toRadians);
        cosY = std::cos(skewY_ * toRadians);
    }
    // Clockwise with y up: the x axis turns by the y skew, the y axis by the x skew.
    const double orbitZ = orbitAngleZ();
    // At 60 degrees the node shows half its width, at 90 practically none, and past 90 the cosine
    // is negative and mirrors it.
    const double widthSeen = orbitZ == 0 ? 1.0 : std::cos(orbitZ * toRadians);
    double a = cosY * scaleX_ * widthSeen;
    double b = -sinY * scaleX_ * widthSeen;
    double c = sinX * scaleY_;
    double d = cosX * scaleY_;
    // The translation puts the anchor on the position: at (100, 50) with scale 2, no turn and an
    // anchor of (10, 10) points, the origin lands at (80, 30).
    Vec2 anchor = anchorPointInPoints();
    AffineTransform m{
        a, b, c, d, position_.x - (a * anchor.x + c * anchor.y), position_.y - (b * anchor.x + d * anchor.y)};
    // The mirror is applied first, in the node's own space, and shifted by the size so the content
    // stays inside its rectangle: with width 100, x = 30 goes to 70.
    if (flipX_ || flipY_) {
        AffineTransform mirror{
            flipX_ ? -1.0 : 1.0,        0, 0, flipY_ ? -1.0 : 1.0, flipX_ ? size_.width : 0.0,
            flipY_ ? size_.height : 0.0};
        m = m * mirror;
    }
    toParent_ = m;
    transformDirty_ = false;
    return toParent_;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor's matrix goes on the left, so the innermost transform applies first.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    // The box is in the parent's coordinates, not the world's.
    return nodeToParentTransform().apply(Rect{{0, 0}, size_});
}

bool Node::hitTest(Vec2 world) const {
    // Takes the point back into the node's own space, so turned and scaled nodes are tested
    // exactly. Visibility plays no part.
    AffineTransform t = nodeToWorldTransform();
    // A node scaled to nothing covers no area.
    if (std::abs(t.a * t.d - t.b * t.c) < 1e-12) return false;
    return Rect{{0, 0}, size_}.contains(t.inverse().apply(world));
}

// --- Look

std::uint8_t Node::displayedOpacity() const {
    // The climb stops at the first ancestor that does not cascade; neither it nor those above it
    // count. Rounding waits until the end: 128 under a parent of 128 gives 64.25, shown as 64.
    double o = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_)
        o = o * p->opacity_ / 255.0;
    return toByte(o);
}

Color3B Node::displayedColor() const {
    double r = color_.r, g = color_.g, b = color_.b;
    // The same climb as for opacity, with its own cascade flag and each channel multiplied
    // separately.
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255.0;
        g = g * p->color_.g / 255.0;
        b = b * p->color_.b / 255.0;
    }
    return {toByte(r), toByte(g), toByte(b)};
}

void Node::setLocalZOrder(int z) {
    // Setting the same z-order again keeps the node's place; a real change puts it behind the
    // siblings that already have the new value.
    if (z == zOrder_) return;
    zOrder_ = z;
    if (parent_) {
        arrival_ = ++arrivalCounter;
        parent_->childrenUnsorted_ = true;
    }
}

// --- Tree

void Node::addChild(std::shared_ptr<Node> child) {
    if (!child) return;
    // Read before the call, because the move in the argument list could empty the pointer first.
    const int z = child->zOrder_;
    addChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int z) {
    if (!child) return;
    if (child->parent_) {
        log("addChild: the node \"", child->name_, "\" already has a parent; not added");
        return;
    }
    // The walk starts at this node, so adding a node to itself is refused as well as adding an
    // ancestor. A cycle would make the upward walks endless.
    for (const Node* p = this; p; p = p->parent_)
        if (p == child.get()) {
            log("addChild: a node cannot be added below itself; not added");
            return;
        }
    child->parent_ = this;
    child->zOrder_ = z;
    child->arrival_ = ++arrivalCounter;
    // The shared pointer is moved into the list below, so the plain one is kept for the enter
    // call.
    Node* added = child.get();
    // Arriving last, a child at the highest z-order keeps the children in order.
    if (!children_.empty() && children_.back()->zOrder_ > z) childrenUnsorted_ = true;
    // A parent mostly has a few children: room for them at once rather than growing one by one.
    if (children_.empty()) children_.reserve(kFirstChildren);
    children_.push_back(std::move(child));
    // Entering comes last, when the child is fully linked, because its hooks may use the parent or
    // change the tree.
    if (running_) added->enterTree();
}

void Node::addChild(std::shared_ptr<Node> child, int z, int tag) {
    if (!child) return;
    // Set before the add, so the enter hooks already see the tag.
    child->setTag(tag);
    addChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int z, const std::string& name) {
    if (!child) return;
    child->setName(name);
    addChild(std::move(child), z);
}

// A null child or one of another parent is ignored. The child exits and is cleaned up while still
// linked, so its hooks can reach the parent. Without cleanup its actions and timers stay paused
// and go on when it is added to a running tree again.
void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::shared_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Keeps the child alive through its hooks and the erase, even when the list held the last
    // reference.
    std::shared_ptr<Node> keep = *it;
    if (child->running_) child->exitTree();
    if (cleanup) child->cleanupTree();
    // The exit hooks may have moved the child already.
    if (child->parent_ != this) return;
    std::erase(children_, keep);
    child->parent_ = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Removal and exit hooks change the list, so the loop runs over a copy. A child that a hook
    // has already moved is skipped by removeChild, and one added meanwhile stays.
    auto snapshot = children_;
    for (auto& child : snapshot)
        removeChild(child.get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    // When the parent held the last reference, this node no longer exists after the call, so the
    // caller must not touch it.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::sortChildren() const {
    if (!childrenUnsorted_) return;
    // std::sort does not keep equal elements in order, so the arrival number decides: z-orders 0,
    // 1, 0 added in that order become first, third, second.
    std::sort(children_.begin(), children_.end(), [](const auto& x, const auto& y) {
        return x->zOrder_ != y->zOrder_ ? x->zOrder_ < y->zOrder_ : x->arrival_ < y->arrival_;
    });
    childrenUnsorted_ = false;
}

const std::vector<std::shared_ptr<Node>>& Node::children() const {
    // The caller gets the live list, not a copy; a loop that may add or remove children must copy
    // it first.
    sortChildren();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only; of several with the tag, the first in z-order wins.
    for (const auto& child : children())
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children())
        if (child->name_ == name) return child.get();
    return nullptr;
}

// --- Scene membership

int Node::addEnterExitListener(EnterExitListener listener) {
    Extras& more = extras();
    // Ids count up within this node and are not reused, so an id means nothing to another node.
    int id = more.nextListenerId++;
    more.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Node::removeEnterExitListener(int id) {
    if (extras_) std::erase_if(extras_->listeners, [id](const auto& entry) { return entry.first == id; });
}

void Node::notifyListeners(bool entered) {
    if (!extras_ || extras_->listeners.empty()) return;
    // A listener may add or remove listeners. Changes count from the next notification: one
    // removed during this round is still called.
    auto snapshot = extras_->listeners;
    for (auto& [id, listener] : snapshot)
        if (listener) listener(*this, entered);
}

// Goes from parent to children. The node counts as running before its hooks, so actions and timers
// they start are not paused.
void Node::enterTree() {
    running_ = true;
    if (Director* d = Director::existing()) {
        if (hasTimers_) d->scheduler().resumeTarget(this);
        if (hasActions_) d->actionManager().resumeTarget(this);
    }
    onEnter();
    notifyListeners(true);
    // Copied after the hooks, so it includes children they added. Those have already entered and
    // are skipped, as are children moved away; the walk ends if this node has left meanwhile.
    auto snapshot = children_;
    for (auto& child : snapshot)
        if (running_ && child->parent_ == this && !child->running_) child->enterTree();
}

// The reverse of entering: children leave first, then the node's own hooks run while it still
// counts as running. The pause comes last, so it also catches actions and timers that the exit
// hooks started.
void Node::exitTree() {
    auto snapshot = children_;
    for (auto& child : snapshot)
        if (child->parent_ == this && child->running_) child->exitTree();
    onExit();
    notifyListeners(false);
    running_ = false;
    if (Director* d = Director::existing()) {
        if (hasTimers_) d->scheduler().pauseTarget(this);
        if (hasActions_) d->actionManager().pauseTarget(this);
    }
}

// Ends actions and timers for the whole subtree, but leaves the nodes linked and runs no exit
// hooks.
void Node::cleanupTree() {
    if (Director* d = Director::existing()) {
        if (hasActions_) d->actionManager().removeAllActionsFromTarget(this);
        if (hasTimers_) d->scheduler().unscheduleAllFor(this);
    }
    hasActions_ = false;
    hasTimers_ = false;
    auto snapshot = children_;
    for (auto& child : snapshot)
        if (child->parent_ == this) child->cleanupTree();
}

// --- Actions

Action* Node::runAction(std::shared_ptr<Action> action) {
    if (!action) return nullptr;
    // The returned pointer does not keep the action alive, so it is usable only while something
    // else holds the action.
    Action* raw = action.get();
    // Means that the node may have actions: it stays set after they finish, and cleanupTree clears
    // it. While it is false, calls to the manager are skipped.
    hasActions_ = true;
    // Outside the running tree the action is added paused, and enterTree resumes it.
    Director::instance().actionManager().addAction(std::move(action), this, !running_);
    return raw;
}

void Node::stopAllActions() {
    if (hasActions_) Director::instance().actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The target check keeps a node from stopping another node's action. The action must still
    // exist, since its target is read here.
    if (hasActions_ && action && action->target() == this)
        Director::instance().actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (hasActions_) Director::instance().actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return hasActions_ ? Director::instance().actionManager().getActionByTag(tag, this) : nullptr;
}

std::size_t Node::numberOfRunningActions() const {
    return hasActions_ ? Director::instance().actionManager().numberOfRunningActionsInTarget(this) : 0;
}

// --- Timers

Scheduler::TimerId Node::scheduleUpdate(Scheduler::Callback callback, int priority) {
    Scheduler& s = Director::instance().scheduler();
    hasTimers_ = true;
    auto id = s.scheduleUpdate(std::move(callback), this, priority);
    // The timer is added first and the whole target paused afterwards; nothing else is disturbed,
    // as a node that is not running has its timers paused anyway. enterTree resumes them.
    if (!running_) s.pauseTarget(this);
    return id;
}

Scheduler::TimerId Node::schedule(Scheduler::Callback callback, double interval, unsigned repeat,
                                  double delay) {
    Scheduler& s = Director::instance().scheduler();
    hasTimers_ = true;
    auto id = s.schedule(std::move(callback), interval, this, repeat, delay);
    if (!running_) s.pauseTarget(this);
    return id;
}

Scheduler::TimerId Node::scheduleOnce(Scheduler::Callback callback, double delay) {
    Scheduler& s = Director::instance().scheduler();
    hasTimers_ = true;
    auto id = s.scheduleOnce(std::move(callback), delay, this);
    if (!running_) s.pauseTarget(this);
    return id;
}

void Node::unschedule(Scheduler::TimerId id) {
    Director::instance().scheduler().unschedule(id);
}

void Node::unscheduleAll() {
    if (hasTimers_) Director::instance().scheduler().unscheduleAllFor(this);
    hasTimers_ = false;
}

// --- User fields

void Node::setUserField(const std::string& key, std::any value) {
    // Replaces a value already stored under the key.
    extras().userFields[key] = std::move(value);
}

const std::any* Node::userField(const std::string& key) const {
    // Null means no such field. Otherwise the pointer leads into the node's own store and must not
    // be used after the field is removed.
    if (!extras_) return nullptr;
    auto it = extras_->userFields.find(key);
    return it == extras_->userFields.end() ? nullptr : &it->second;
}

bool Node::removeUserField(const std::string& key) {
    // True only when a field was there to remove.
    return extras_ && extras_->userFields.erase(key) > 0;
}

}  // namespace engine
