#pragma once
// Plays a player's fingers on the running scene for tests: taps on a node (by pointer, by field path or by
// name), drags over frames, pinches and the back key, all through the same input entries as the desktop
// window (TouchDispatcher, KeyDispatcher), so a test sees what a player would get.
//
// A tap presses and lifts at the node's centre within one frame's time (no frame is run between). A drag
// or pinch moves the fingers evenly, one move per frame, running the director's frame after each move.
//
// Field paths name nodes as screens keep them: "commonDialogFrame1Ui.closeButton" starts at the root (the
// running scene unless given) and is resolved step by step as the client resolves them (FieldPath): a
// screen's field, a node held in a user field, the nearest descendant of that name, and a number for a
// cell of a list, counted from 1.

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace testing_support {

class TouchDriver {
  public:
    static constexpr double kFrame = 1.0 / 60;

    // False, with the reason in lastError(), when the node is not on the running scene or not shown. The
    // tap is still subject to what covers the node.
    bool tap(engine::Node* node, int id = 0);
    bool tapField(const std::string& path, engine::Node* root = nullptr, int id = 0);
    bool tapNamed(const std::string& name, int id = 0);
    void tapAt(engine::Vec2 point, int id = 0);

    // Presses at `from`, moves to `to` in `frames` equal steps (a frame run after each), lifts at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames, int id = 0);
    // Two fingers on either side of `centre` along x, `fromDistance` apart, moved to `toDistance` apart in
    // `frames` steps, then lifted.
    void pinch(engine::Vec2 centre, double fromDistance, double toDistance, int frames);
    void pressBack();

    // Single steps.
    void down(int id, engine::Vec2 point);
    void move(int id, engine::Vec2 point);
    void up(int id, engine::Vec2 point);
    void cancel(int id, engine::Vec2 point);
    static void runFrames(int frames);

    // Where a node's centre lies in the scene.
    static engine::Vec2 centreOf(const engine::Node& node);
    // The node at the end of a field path; nullptr (with lastError()) when a step finds nothing.
    engine::Node* find(const std::string& path, engine::Node* root = nullptr);
    static engine::Node* findNamed(engine::Node& root, const std::string& name);

    const std::string& lastError() const { return error_; }

  private:
    bool fail(const std::string& reason);

    std::string error_;
};

}  // namespace testing_support
