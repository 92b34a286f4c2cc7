#pragma once
// Where input listeners live: in the node they are attached to, so that they end with it. The touch and
// key dispatchers find them by walking the running scene in drawing order.

#include <memory>
#include <vector>

namespace engine {

class Node;
class TouchListener;
class MultiTouchListener;
class KeyListener;

struct InputListeners {
    struct Single {
        std::shared_ptr<TouchListener> listener;
        int priority = 0;  // 0: the node's place in the drawing order decides
    };
    struct Multi {
        std::shared_ptr<MultiTouchListener> listener;
        int priority = 0;
    };
    std::vector<Single> touch;
    std::vector<Multi> multi;
    std::vector<std::shared_ptr<KeyListener>> keys;

    bool empty() const { return touch.empty() && multi.empty() && keys.empty(); }

    static InputListeners* of(const Node& node);
    static InputListeners& ensure(Node& node);
};

// The nodes with listeners among `root` and its descendants, from the back to the front: in the order
// they are drawn (children below z-order 0 before their parent, the others after it). Hidden nodes and
// everything below them are left out.
std::vector<Node*> listeningNodesInDrawOrder(const Node& root);

// Whether the node and all its ancestors are visible.
bool isVisibleOnScreen(const Node& node);

}  // namespace engine
