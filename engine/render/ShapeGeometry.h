#pragma once
// The geometry of drawn shapes, as triangles of a node's space: discs, thick lines, filled polygons and
// the swept sector of a radial progress display. Pure functions, so the shapes can be checked without
// drawing them.

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// The corners of a disc's outline, counter-clockwise; enough of them that no edge is longer than about
// `edgeLength`.
std::vector<Vec2> discOutline(Vec2 centre, double radius, double edgeLength);

// The four corners of the rectangle `halfWidth` to each side of the line from `from` to `to`; nothing for
// a line of no length.
std::vector<Vec2> thickLine(Vec2 from, Vec2 to, double halfWidth);

// Triangles (three points each) filling a simple polygon given by its corners in either order, convex or
// not. A polygon whose edges cross is filled as far as it can be cut into triangles, and the rest as
// triangles about its first corner.
std::vector<Vec2> triangulate(const std::vector<Vec2>& polygon);

// The outline of the part of `box` swept by a hand turning about `centre` from twelve o'clock through
// `fraction` of a whole turn, clockwise (counter-clockwise when `reverse`), as a shape all of which its
// first point (the centre) sees. Nothing for a fraction of 0 or less; the whole box at 1 or more.
std::vector<Vec2> sweptSector(const Rect& box, Vec2 centre, double fraction, bool reverse);

}  // namespace engine
