#include "engine/ui/InputListeners.h"

#include <any>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
namespace {
const std::string kField = "engine.input";
}

InputListeners* InputListeners::of(const Node& node) {
    auto* held = node.userFieldAs<std::shared_ptr<InputListeners>>(kField);
    return held ? held->get() : nullptr;
}

InputListeners& InputListeners::ensure(Node& node) {
    if (InputListeners* existing = of(node)) return *existing;
    auto made = std::make_shared<InputListeners>();
    InputListeners& ref = *made;
    node.setUserField(kField, std::move(made));
    return ref;
}

std::vector<Node*> listeningNodesInDrawOrder(const Node& root) {
    std::vector<Node*> out;
    if (!root.isVisible()) return out;
    // Walked without recursion, so that however deep a tree is it cannot exhaust the stack.
    struct Frame {
        const Node* node;
        std::size_t next = 0;
        bool selfDone = false;
    };
    std::vector<Frame> stack{{&root}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        const auto& children = top.node->children();
        if (top.next < children.size() && (top.selfDone || children[top.next]->localZOrder() < 0)) {
            const Node* child = children[top.next++].get();
            if (child->isVisible()) stack.push_back({child});
            continue;
        }
        if (!top.selfDone) {
            top.selfDone = true;
            if (InputListeners* listeners = InputListeners::of(*top.node); listeners && !listeners->empty())
                out.push_back(const_cast<Node*>(top.node));
            continue;
        }
        stack.pop_back();
    }
    return out;
}

bool isVisibleOnScreen(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace engine
