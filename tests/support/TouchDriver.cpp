/*
 * Turns a test's gestures into calls on the touch and key dispatchers and runs the director's
 * frames between moves. The tap methods narrow down to a point: a path or name is resolved to a
 * node, the node is checked, and its centre is pressed and lifted. Lookups by path and taps on
 * nodes share one error text, cleared when they start and set by the step that fails. Raw touches,
 * drags and pinches leave that text as it was.
 */
#include "support/TouchDriver.h"

#include <memory>

#include "app/core/ui/lists/FieldPath.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputListeners.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/TouchDispatcher.h"

using engine::Node;
using engine::Vec2;

namespace testing_support {

// Returns false so that a check can record its reason and leave in one statement.
bool TouchDriver::fail(const std::string& reason) {
    error_ = reason;
    return false;
}

bool TouchDriver::tap(Node* node, int id) {
    error_.clear();
    if (!node) return fail("no node to tap");
    if (!node->isRunning()) return fail("the node \"" + node->name() + "\" is not on the running scene");
    if (!engine::isVisibleOnScreen(*node)) return fail("the node \"" + node->name() + "\" is hidden");
    tapAt(centreOf(*node), id);
    return true;
}

bool TouchDriver::tapField(const std::string& path, Node* root, int id) {
    Node* node = find(path, root);
    // A failed find has recorded which step went wrong, so the reason is left alone here.
    return node ? tap(node, id) : false;
}

bool TouchDriver::tapNamed(const std::string& name, int id) {
    error_.clear();
    auto scene = engine::Director::instance().runningScene();
    if (!scene) return fail("no running scene");
    Node* node = findNamed(*scene, name);
    return node ? tap(node, id) : fail("no node named \"" + name + "\" on the running scene");
}

void TouchDriver::tapAt(Vec2 point, int id) {
    down(id, point);
    up(id, point);
}

void TouchDriver::drag(Vec2 from, Vec2 to, int frames, int id) {
    down(id, from);
    // At least one step, so that the division below is defined and the finger arrives before it
    // lifts. From x = 0 to x = 100 in 4 frames, the moves go to 25, 50, 75 and 100.
    frames = frames < 1 ? 1 : frames;
    for (int i = 1; i <= frames; ++i) {
        const double t = static_cast<double>(i) / frames;
        move(id, from + (to - from) * t);
        runFrames(1);
    }
    up(id, to);
}

void TouchDriver::pinch(Vec2 centre, double fromDistance, double toDistance, int frames) {
    auto& touches = engine::TouchDispatcher::instance();
    // Each finger lies half the distance from the centre: with the centre at x = 200, a distance
    // of 80 gives x = 160 and x = 240.
    auto fingers = [centre](double distance) {
        return std::vector<Vec2>{centre - Vec2{distance / 2, 0}, centre + Vec2{distance / 2, 0}};
    };
    // Both fingers go in one call, here and below, so the dispatcher gets each change of the pair
    // as a single event.
    touches.touchesBegan({0, 1}, fingers(fromDistance));
    frames = frames < 1 ? 1 : frames;
    for (int i = 1; i <= frames; ++i) {
        const double t = static_cast<double>(i) / frames;
        touches.touchesMoved({0, 1}, fingers(fromDistance + (toDistance - fromDistance) * t));
        runFrames(1);
    }
    touches.touchesEnded({0, 1}, fingers(toDistance));
}

void TouchDriver::pressBack() {
    engine::KeyDispatcher::instance().pressBack();
}

void TouchDriver::down(int id, Vec2 point) {
    engine::TouchDispatcher::instance().touchesBegan({id}, {point});
}

void TouchDriver::move(int id, Vec2 point) {
    engine::TouchDispatcher::instance().touchesMoved({id}, {point});
}

void TouchDriver::up(int id, Vec2 point) {
    engine::TouchDispatcher::instance().touchesEnded({id}, {point});
}

void TouchDriver::cancel(int id, Vec2 point) {
    engine::TouchDispatcher::instance().touchesCancelled({id}, {point});
}

void TouchDriver::runFrames(int frames) {
    // Each frame gets the same fixed step instead of measured time; a count of zero or less runs
    // none.
    for (int i = 0; i < frames; ++i)
        engine::Director::instance().mainLoop(kFrame);
}

Vec2 TouchDriver::centreOf(const Node& node) {
    const engine::Size size = node.contentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

Node* TouchDriver::find(const std::string& path, Node* root) {
    error_.clear();
    // Declared outside the branch so that the scene is held while the path is walked. The pointer
    // returned at the end owns nothing.
    std::shared_ptr<Node> scene;
    if (!root) {
        scene = engine::Director::instance().runningScene();
        root = scene.get();
    }
    if (!root) {
        fail("no running scene");
        return nullptr;
    }
    FieldPath::Found found = FieldPath::find(*root, path);
    if (!found.node) fail(found.error);
    return found.node;
}

Node* TouchDriver::findNamed(Node& root, const std::string& name) {
    return FieldPath::namedDescendant(root, name);
}

}  // namespace testing_support
