#pragma once
// A node that draws shapes given in its own space: dots, segments, lines, rectangles, polygons and
// circles, each with its colours. Shapes stay until cleared and are drawn in the order added, tinted by
// the displayed colour and opacity.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct DrawShape {
    enum class Kind {
        Dot,      // a filled disc of `radius` around points[0]
        Segment,  // points[0] to points[1], `radius` thick on each side, round ends
        Line,     // points[0] to points[1], one pixel wide
        Polygon,  // points, filled with `fill` (alpha 0: no fill), outlined `borderWidth` wide
    };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;
    double radius = 0;
    Color4B fill{0, 0, 0, 0};
    Color4B border{0, 0, 0, 0};
    double borderWidth = 0;
};

class DrawNode : public Node {
  public:
    static std::shared_ptr<DrawNode> create() { return std::make_shared<DrawNode>(); }

    std::string kind() const override { return "DrawNode"; }
    std::string describe() const override;

    void drawDot(Vec2 centre, double radius, Color4B color);
    void drawSegment(Vec2 from, Vec2 to, double radius, Color4B color);
    void drawLine(Vec2 from, Vec2 to, Color4B color);
    void drawRect(Vec2 origin, Vec2 destination, Color4B color);
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4B color);
    void drawPolygon(std::vector<Vec2> points, Color4B fill, double borderWidth, Color4B border);
    // A circle as a polygon of `segments` sides (at least 3); outlined or filled.
    void drawCircle(Vec2 centre, double radius, int segments, Color4B color);
    void drawSolidCircle(Vec2 centre, double radius, int segments, Color4B color);
    void clear() { shapes_.clear(); }

    const std::vector<DrawShape>& shapes() const { return shapes_; }

  private:
    static std::vector<Vec2> circlePoints(Vec2 centre, double radius, int segments);

    std::vector<DrawShape> shapes_;
};

}  // namespace engine
