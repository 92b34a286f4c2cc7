/*
 * Builds outlines and triangle lists from plain numbers and keeps no state. Discs, thick lines and
 * sectors come back as outlines for the caller to fill, while triangulate turns any outline into
 * triangles by cutting ears, guided by the sign of cross. Input with no area mostly yields an
 * empty list instead of an error.
 */
#include "engine/render/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr int kMinDiscCorners = 8;
constexpr int kMaxDiscCorners = 96;

// Twice the signed area of the triangle o, a, b: positive for a left turn with y up, 0 when the
// three are in line. (0,0), (1,0), (0,1) gives 1.
double cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Holds for counter-clockwise triangles only. A point on an edge counts as inside.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Where a ray from `from` inside `box` leaves it.
Vec2 exitPoint(const Rect& box, Vec2 from, Vec2 direction) {
    // The nearest of the sides the ray heads for wins. A direction too small along both axes
    // leaves t infinite, and the result is then `from` itself.
    double t = std::numeric_limits<double>::infinity();
    if (direction.x > 1e-12) t = std::min(t, (box.maxX() - from.x) / direction.x);
    if (direction.x < -1e-12) t = std::min(t, (box.minX() - from.x) / direction.x);
    if (direction.y > 1e-12) t = std::min(t, (box.maxY() - from.y) / direction.y);
    if (direction.y < -1e-12) t = std::min(t, (box.minY() - from.y) / direction.y);
    if (!std::isfinite(t)) t = 0;
    t = std::max(t, 0.0);
    return {from.x + direction.x * t, from.y + direction.y * t};
}

}  // namespace

std::vector<Vec2> discOutline(Vec2 centre, double radius, double edgeLength) {
    // Written as a negation so that NaN is turned away too.
    if (!(radius > 0) || !std::isfinite(radius)) return {};
    // A radius of 10 with edges of 3 wants 62.8 / 3 = 20.9, so 21 corners; a radius of 50 wants
    // 105 and is held to 96.
    const double wanted = edgeLength > 0 ? 2 * std::numbers::pi * radius / edgeLength : kMaxDiscCorners;
    const int corners =
        std::clamp(static_cast<int>(std::ceil(std::isfinite(wanted) ? wanted : kMaxDiscCorners)),
                   kMinDiscCorners, kMaxDiscCorners);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

std::vector<Vec2> thickLine(Vec2 from, Vec2 to, double halfWidth) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0) || !(halfWidth > 0)) return {};
    // The line's direction turned a quarter to the left, as long as halfWidth. Adding and
    // subtracting it in this order gives a convex outline, counter-clockwise.
    const Vec2 n{-dy / length * halfWidth, dx / length * halfWidth};
    return {{from.x + n.x, from.y + n.y},
            {from.x - n.x, from.y - n.y},
            {to.x - n.x, to.y - n.y},
            {to.x + n.x, to.y + n.y}};
}

std::vector<Vec2> triangulate(const std::vector<Vec2>& polygon) {
    std::vector<Vec2> out;
    if (polygon.size() < 3) return out;
    // The shoelace sum, twice the signed area; it is negative for a clockwise outline.
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // Ears are cut from the outline taken counter-clockwise.
    std::vector<Vec2> ring = polygon;
    if (area < 0) std::reverse(ring.begin(), ring.end());
    // Each ear removes one corner and the fan at the end covers the rest, so n corners give n - 2
    // triangles either way.
    out.reserve(3 * (ring.size() - 2));
    // Each pass either cuts an ear or gives up, so the passes are bounded by the corners.
    while (ring.size() > 3) {
        bool cut = false;
        const std::size_t n = ring.size();
        for (std::size_t i = 0; i < n && !cut; ++i) {
            const Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            // A corner that is straight or bends inwards is no ear.
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                // The ear's own corners lie on its edges and would count as inside.
                if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                empty = !inTriangle(ring[k], a, b, c);
            }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut) break;
    }
    // Fills the last triangle, or a fan of what remains when no ear was found.
    for (std::size_t i = 1; i + 1 < ring.size(); ++i)
        out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
    return out;
}

std::vector<Vec2> sweptSector(const Rect& box, Vec2 centre, double fraction, bool reverse) {
    if (!(fraction > 0) || !(box.size.width > 0 && box.size.height > 0)) return {};
    if (fraction >= 1)
        return {{box.minX(), box.minY()},
                {box.maxX(), box.minY()},
                {box.maxX(), box.maxY()},
                {box.minX(), box.maxY()}};
    // exitPoint needs a start inside the box.
    centre = {std::clamp(centre.x, box.minX(), box.maxX()), std::clamp(centre.y, box.minY(), box.maxY())};
    const double sweep = 2 * std::numbers::pi * fraction;
    // Angles run from twelve o'clock the way the hand turns.
    auto direction = [reverse](double angle) {
        return Vec2{reverse ? -std::sin(angle) : std::sin(angle), std::cos(angle)};
    };
    auto angleOf = [&](Vec2 p) {
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        // With x and y swapped, atan2 measures from straight up and grows clockwise; the shift
        // below brings negative angles into 0 to a full turn.
        double a = std::atan2(reverse ? -dx : dx, dy);
        return a < 0 ? a + 2 * std::numbers::pi : a;
    };
    std::vector<std::pair<double, Vec2>> corners;
    for (Vec2 corner : {Vec2{box.minX(), box.minY()}, Vec2{box.maxX(), box.minY()},
                        Vec2{box.maxX(), box.maxY()}, Vec2{box.minX(), box.maxY()}}) {
        if (corner.x == centre.x && corner.y == centre.y) continue;
        const double a = angleOf(corner);
        // Corners exactly on either hand are left out, since the hands' own end points are added
        // below. For a centred square and a quarter turn, just the top-right corner at 45 degrees
        // is kept.
        if (a > 0 && a < sweep) corners.emplace_back(a, corner);
    }
    // The corners were gathered in box order, but the outline must meet them in the order the hand
    // passes them.
    std::sort(corners.begin(), corners.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<Vec2> outline{centre, exitPoint(box, centre, direction(0))};
    for (const auto& [angle, corner] : corners)
        outline.push_back(corner);
    outline.push_back(exitPoint(box, centre, direction(sweep)));
    return outline;
}

}  // namespace engine
