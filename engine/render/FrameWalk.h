#pragma once
// A frame of the tree drawn by a painter, the same for every renderer. Each node is drawn by the drawer
// of its kind (NodeDrawers), with its world transform; children with a negative z-order are drawn before
// their parent's own content, the others after it. The parts a drawer draws (a widget's pictures and
// texts, nodes outside the tree) go through the same walk, in the drawer's node's space. The tree is
// walked once to note the frame's damage and once more to draw it (see Painter).

namespace engine {

class Node;
class Painter;

// Draws the tree of `root`, the root's parent space being design coordinates.
void drawFrame(Painter& painter, const Node& root);

}  // namespace engine
