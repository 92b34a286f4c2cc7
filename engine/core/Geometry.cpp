/*
 * Composes and inverts affine transforms and bounds transformed rectangles.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform AffineTransform::operator*(const AffineTransform& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    double det = a * d - b * c;
    // The bound is on the determinant, so a uniform scale of 1e-7 (determinant 1e-14) already
    // counts as collapsed.
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    double k = 1.0 / det;
    // The last two terms undo the translation: scale 2 with tx 10 gives tx -5.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rect AffineTransform::apply(const Rect& r) const {
    // Under rotation or skew any corner may be the extreme one, so all four are mapped.
    Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                 apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

}  // namespace engine
