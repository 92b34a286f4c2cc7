#pragma once
// A kind of design node ("panel", "label", "button", ...): how a layout file's record of that kind is
// read, how its node is made and how the kind's own properties are set on it. Kinds are looked up by name
// in LayoutKinds when a file is parsed, so a new kind of widget plugs in by adding an entry.

#include <functional>
#include <memory>

#include "app/core/ui/layout/LayoutNodeTemplate.h"
#include "engine/core/Geometry.h"

class LayoutReader;
struct LayoutBuild;
namespace engine {
class Node;
}

struct LayoutNodeKind {
    // The anchor of the kind's nodes when the layout gives none.
    engine::Vec2 defaultAnchor;
    // The kind keeps its default anchor whatever the layout gives (particle systems).
    bool fixedAnchor = false;

    // Reads the kind's own keys of a node record; may be empty for a kind without any.
    std::function<std::shared_ptr<const LayoutKindProps>(LayoutReader& record)> parse;
    // Makes the node, with the kind's default anchor.
    std::function<std::shared_ptr<engine::Node>(const LayoutNodeTemplate& node, LayoutBuild& build)> make;
    // Sets the kind's own properties after the common ones (and binds a button's clicks); may be empty.
    std::function<void(engine::Node& made, const LayoutNodeTemplate& node, LayoutBuild& build)> apply;
    // How `setValue` applies a colour to the kind (a label's text colour, a tint); empty: the node's colour.
    std::function<void(engine::Node& made, engine::Color4B colour)> colour;
    // How `setValue` applies the custom-size flag; empty for kinds that always keep the size they are
    // given.
    std::function<void(engine::Node& made, bool customSize)> customSize;
    // The node that holds the kind's design children (a scroll view's content); empty: the node itself.
    std::function<engine::Node&(engine::Node& made)> childParent;
    // How much a made node has grown over its design size by itself (a nested screen fitted to the
    // display), in its own units; empty for kinds that never do.
    std::function<engine::Vec2(engine::Node& made)> ownGrowth;
};
