#pragma once
// The one entry for touches: the desktop window (mouse as one finger), a phone's input and the tests' touch
// driver all call touchesBegan / touchesMoved / touchesEnded / touchesCancelled with touch ids and points
// in design coordinates (y up). The dispatcher hands each touch to the listeners of the running scene.
//
// Order of single-touch listeners for a touch that begins: listeners with a negative fixed priority first
// (lowest first), then those ordered by the scene (the front-most node first: the one drawn last), then
// those with a positive fixed priority. Equal fixed priorities go front-most first too. A touch goes down
// that order until a claiming listener swallows it; moved, ended and cancelled go to the claimants in the
// same order, so a button inside a list hears its touch end before the list does. A claimant whose node has
// left the scene, or whose listener was disabled, hears the end as cancelled. Multi-touch listeners hear, in
// the same order, the touches of each event that no swallowing listener took.
//
// A touch id that begins again while down is first cancelled; moves and ends of ids that are not down are
// ignored. A listener that throws is logged and dropped (a touch it was offered counts as not claimed), and
// the touch goes on to the others.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/Touch.h"

namespace engine {

class Node;

class TouchDispatcher {
  public:
    static TouchDispatcher& instance();

    // Attaches a listener to `node`. Priority 0 orders it by the node's place in the scene; another value
    // is a fixed priority (the node still decides when it listens).
    void attach(Node& node, std::shared_ptr<TouchListener> listener, int priority = 0);
    void attach(Node& node, std::shared_ptr<MultiTouchListener> listener, int priority = 0);
    void detach(Node& node, const TouchListener* listener);
    void detach(Node& node, const MultiTouchListener* listener);

    // --- Input. `ids` and `points` pair up; extra entries of the longer list are ignored.
    void touchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void touchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void touchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void touchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& points);
    // Cancels every touch that is down (the app going to the background).
    void cancelAll();

    bool isDown(int id) const { return touches_.count(id) != 0; }
    std::size_t touchCount() const { return touches_.size(); }
    // Counts the calls of the four input entries; a view that hears one event twice (directly and through a
    // child) tells the two apart by it.
    std::uint64_t eventSerial() const { return serial_; }

    // Forgets every touch in progress: for tests.
    void reset();

  private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Claim {
        std::weak_ptr<Node> node;
        std::shared_ptr<TouchListener> listener;
    };
    struct TouchState {
        Touch touch;
        std::vector<Claim> claims;
        bool swallowed = false;
        std::uint64_t generation = 0;
    };
    struct Ordered {
        std::vector<Claim> single;
        std::vector<std::pair<std::weak_ptr<Node>, std::shared_ptr<MultiTouchListener>>> multi;
    };

    static Ordered collectListeners(bool multiOnly);
    // Hands a new touch down the single-touch listeners; false when one swallowed it.
    bool begin(const Touch& touch, std::uint64_t generation, const Ordered& listeners);
    void follow(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points);
    static void deliverMulti(const Ordered& listeners, Phase phase, const std::vector<Touch>& touches);

    std::map<int, TouchState> touches_;
    std::uint64_t serial_ = 0;
    std::uint64_t generations_ = 0;
    // Multi-touch listeners are rare; until one is attached, moves and ends skip looking for them.
    bool multiSeen_ = false;
};

}  // namespace engine
