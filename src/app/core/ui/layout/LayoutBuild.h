#pragma once
// The state of one build of a layout into its owner, handed to the kinds as they make and dress nodes.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}
class ClickHandlers;
class LayoutFields;

struct LayoutBuild {
    // The layout's path, for messages.
    const std::string& path;
    // The node the layout builds into.
    engine::Node& owner;
    LayoutFields& fields;
    // The owner's button handlers; empty for an owner without any (a layout built only to be measured).
    std::weak_ptr<ClickHandlers> handlers;
    // The owner is a list or page cell screen: its buttons let touches pass on to the list beneath.
    bool cellScreen = false;
    // The nodes made so far, in the layout's node order.
    std::vector<std::shared_ptr<engine::Node>> nodes;
};
