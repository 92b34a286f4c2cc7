/*
 * Turns the letters of a design name into one rule per axis and applies the rules when the
 * parent's size has changed. The rules come from fromDesignName, and centredWhereUnset can replace
 * those of axes that had no letter. Then fit runs fitAxis once across and once up and down, and
 * returns the node's growth so that the same step can be repeated for its children.
 */
#include "app/core/ui/layout/LayoutAdaptation.h"

#include <cmath>

#include "app/core/ui/layout/LayoutName.h"
#include "engine/scene/Node.h"

namespace {
constexpr std::string_view kLetters = "LRTBXYWHANISGZK";

struct Axis {
    double position;
    double length;  // unscaled, in the node's units
};

// One axis: the parent grew by `parent`; the node, by itself, by `own` (both in the parent's units).
// `mode` 0 keeps the low margin, 1 the centre offset, 2 the high margin, 3 spans.
Axis fitAxis(double position, double length, double anchor, double scale, int mode, double parent, double own,
             double* growth) {
    if (mode == 3) {
        *growth = parent;
        if (scale == 0) return {position, length};
        // The growth is in the parent's units and the length in the node's, hence the division.
        // With length 100, scale 0.5, anchor 0.5 and a parent growth of 20, the length becomes 140
        // (70 in the parent, up from 50) and the position moves by 10.
        const double spanned = length + parent / std::fabs(scale);
        if (spanned >= 0) return {position + anchor * parent, spanned};
        // A display narrower than the margins around a spanning node leaves it no room, never less.
        *growth = -length * std::fabs(scale);
        return {position + anchor * parent, 0};
    }
    *growth = own;
    // With a parent growth of 40, an own growth of 10 and anchor 0.5, the position moves by 35 in
    // mode 2, by 20 in mode 1 and by 5 in mode 0.
    switch (mode) {
        case 2:
            return {position + parent - (1 - anchor) * own, length};
        case 1:
            return {position + (parent - own) / 2 + anchor * own, length};
        default:
            return {position + anchor * own, length};
    }
}
}  // namespace

LayoutAdaptation LayoutAdaptation::fromDesignName(std::string_view designName) {
    std::string_view code = LayoutName::codePrefix(designName);
    if (code.empty()) return {};
    for (char c : code)
        if (kLetters.find(c) == std::string_view::npos) return {};
    auto has = [&](char c) { return code.find(c) != std::string_view::npos; };
    Across across = has('W') || has('A') ? Across::Span
                    : has('R')           ? Across::Right
                    : has('X')           ? Across::Centre
                                         : Across::Left;
    UpDown upDown = has('H') || has('A') || has('I') ? UpDown::Span
                    : has('T')                       ? UpDown::Top
                    : has('Y')                       ? UpDown::Centre
                                                     : UpDown::Bottom;
    LayoutAdaptation adaptation(across, upDown);
    // N does not count as a letter for an axis: "TNN" gives Left across, but centredWhereUnset
    // turns that into Centre.
    adaptation.acrossGiven_ = has('W') || has('A') || has('R') || has('X') || has('L');
    adaptation.upDownGiven_ = has('H') || has('A') || has('I') || has('T') || has('Y') || has('B');
    return adaptation;
}

LayoutAdaptation LayoutAdaptation::centredWhereUnset() const {
    LayoutAdaptation centred = *this;
    if (!acrossGiven_) centred.across_ = Across::Centre;
    if (!upDownGiven_) centred.upDown_ = UpDown::Centre;
    return centred;
}

engine::Vec2 LayoutAdaptation::fit(engine::Node& node, engine::Vec2 parentGrowth,
                                   engine::Vec2 ownGrowth) const {
    if (parentGrowth == engine::Vec2{} && ownGrowth == engine::Vec2{}) return {};
    const engine::Vec2 p = node.position();
    const engine::Vec2 a = node.anchorPoint();
    const engine::Size s = node.contentSize();
    engine::Vec2 growth;
    // The order of the enumerators supplies the mode numbers 0 to 3, so reordering Across or
    // UpDown would change what fitAxis does.
    Axis x = fitAxis(p.x, s.width, a.x, node.scaleX(), static_cast<int>(across_), parentGrowth.x, ownGrowth.x,
                     &growth.x);
    Axis y = fitAxis(p.y, s.height, a.y, node.scaleY(), static_cast<int>(upDown_), parentGrowth.y,
                     ownGrowth.y, &growth.y);
    if (x.length != s.width || y.length != s.height) node.setContentSize({x.length, y.length});
    node.setPosition(x.position, y.position);
    // Converts to the node's own units, with 1 standing in for a zero scale to avoid dividing by
    // it: a growth of 20 at scale 0.5 is returned as 40.
    const double sx = node.scaleX() == 0 ? 1 : std::fabs(node.scaleX());
    const double sy = node.scaleY() == 0 ? 1 : std::fabs(node.scaleY());
    return {growth.x / sx, growth.y / sy};
}
