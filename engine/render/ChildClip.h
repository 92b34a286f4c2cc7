#pragma once
// How a node's children (or a drawer's parts) are cut: by a rectangle or a shape of the node's space, or
// by a stencil node.

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct ChildClip {
    enum class Kind { None, Rect, Shape, Stencil };
    Kind kind = Kind::None;
    // Rect: the part of the node's space the children show in.
    Rect rect;
    // Shape: the outline of the part of the node's space the children show in, a shape all of which the
    // first point sees (a sector seen from its centre, any convex shape).
    std::vector<Vec2> shape;
    // Stencil: a node outside the tree, drawn in the clipped node's space; the children show where it
    // is drawn. The clipped node keeps it alive.
    const Node* stencil = nullptr;
    // Show the children where the stencil is not drawn instead.
    bool inverted = false;
    // The children show where the stencil's alpha is above this fraction; at 1 (or above) wherever the
    // stencil's shapes cover, whatever their alpha.
    double alphaThreshold = 1;

    static ChildClip toRect(const Rect& rect) { return {Kind::Rect, rect, {}}; }
    static ChildClip toContent(const Node& node) { return toRect({{0, 0}, node.contentSize()}); }
    static ChildClip toShape(std::vector<Vec2> outline) { return {Kind::Shape, {}, std::move(outline)}; }
    static ChildClip withStencil(const Node* stencil, bool inverted = false, double alphaThreshold = 1) {
        return {Kind::Stencil, {}, {}, stencil, inverted, alphaThreshold};
    }
};

}  // namespace engine
