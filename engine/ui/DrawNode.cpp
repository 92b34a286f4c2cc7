/*
 * Records shapes in a list for later drawing, without drawing anything itself. Rectangles and
 * circles are turned into corner points and stored through `drawPolygon`, while dots, segments and
 * lines are stored directly, with their colour in `fill`.
 */
#include "engine/ui/DrawNode.h"

#include <cmath>
#include <numbers>

namespace engine {

std::string DrawNode::describe() const {
    return Node::describe() + " shapes=" + std::to_string(shapes_.size());
}

void DrawNode::drawDot(Vec2 centre, double radius, Color4B color) {
    shapes_.push_back({DrawShape::Kind::Dot, {centre}, radius, color, {0, 0, 0, 0}, 0});
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, double radius, Color4B color) {
    shapes_.push_back({DrawShape::Kind::Segment, {from, to}, radius, color, {0, 0, 0, 0}, 0});
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4B color) {
    shapes_.push_back({DrawShape::Kind::Line, {from, to}, 0, color, {0, 0, 0, 0}, 0});
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, Color4B color) {
    // The corners run around the edge: (0, 0) and (4, 3) give (0, 0), (4, 0), (4, 3), (0, 3).
    drawPolygon({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, {0, 0, 0, 0}, 1,
                color);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4B color) {
    drawPolygon({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color, 0,
                {0, 0, 0, 0});
}

void DrawNode::drawPolygon(std::vector<Vec2> points, Color4B fill, double borderWidth, Color4B border) {
    // Fewer than two points are dropped without a shape; two are accepted and can still form an
    // outline.
    if (points.size() < 2) return;
    shapes_.push_back({DrawShape::Kind::Polygon, std::move(points), 0, fill, border, borderWidth});
}

void DrawNode::drawCircle(Vec2 centre, double radius, int segments, Color4B color) {
    drawPolygon(circlePoints(centre, radius, segments), {0, 0, 0, 0}, 1, color);
}

void DrawNode::drawSolidCircle(Vec2 centre, double radius, int segments, Color4B color) {
    drawPolygon(circlePoints(centre, radius, segments), color, 0, {0, 0, 0, 0});
}

std::vector<Vec2> DrawNode::circlePoints(Vec2 centre, double radius, int segments) {
    segments = segments < 3 ? 3 : segments;
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        // Dividing by `segments` keeps the last point from repeating the first. Radius 1 with 4
        // segments gives about (1, 0), (0, 1), (-1, 0), (0, -1) around the centre.
        const double angle = 2 * std::numbers::pi * i / segments;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

}  // namespace engine
