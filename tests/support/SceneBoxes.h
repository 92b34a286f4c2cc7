#pragma once
// Where nodes lie on the scene, for tests of what covers what: a node's box in scene coordinates and
// whether two boxes share more than an edge.

#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace testing_support {

// The node's content box through its transforms.
inline engine::Rect boxOnScene(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

// True when the boxes overlap by more than their edges.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace testing_support
