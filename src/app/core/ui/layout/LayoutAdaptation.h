#pragma once
// How a layout node keeps its place and size when its parent is larger or smaller than designed: the
// adaptation code of its design name, three upper-case letters from L R T B X Y W H A N I S G Z K in any
// order ("TXN" and "XTN" mean the same).
//
// Across: W or A spans the parent's width (both side margins kept, the width follows the parent), else R
// keeps the right margin, else X keeps the offset from the centre line, else the left margin stays (L, or
// no letter for the axis). Up and down: H, A or I (a list or content panel, which takes the extra height)
// spans the height, else T keeps the top margin, else Y the offset from the centre line, else the bottom
// margin stays. N stands for no constraint; S, G, Z and K mark decoration panels and change nothing of
// their own. A prefix of other letters, or in lower case, is no code: the node keeps its design place.
//
// A parent of its design size gives its children no growth, so on a screen of the design's size every
// node keeps its design place and size.

#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

class LayoutAdaptation {
  public:
    enum class Across { Left, Centre, Right, Span };
    enum class UpDown { Bottom, Centre, Top, Span };

    LayoutAdaptation() = default;
    LayoutAdaptation(Across across, UpDown upDown)
        : across_(across), upDown_(upDown), acrossGiven_(true), upDownGiven_(true) {}

    // The adaptation of a design name's code; none (left, bottom) for a name without one.
    static LayoutAdaptation fromDesignName(std::string_view designName);
    // A panel that covers its parent whatever its code: the canvas of a full-screen layout.
    static LayoutAdaptation covering() { return {Across::Span, UpDown::Span}; }
    // The same, but an axis for which the code gives no letter keeps the node's offset from the centre
    // line: on a canvas that stands whole at the centre of a display of another shape, such a node stays
    // where it is in the design.
    LayoutAdaptation centredWhereUnset() const;

    Across across() const { return across_; }
    UpDown upDown() const { return upDown_; }
    bool isNone() const { return across_ == Across::Left && upDown_ == UpDown::Bottom; }

    // Moves and sizes `node` inside a parent that has grown by `parentGrowth` (in the parent's units) over
    // its design size. `ownGrowth` is what the node has grown by itself (a nested screen fitted to the
    // display), in the parent's units. Returns the node's growth in its own units, which its children fit
    // against.
    engine::Vec2 fit(engine::Node& node, engine::Vec2 parentGrowth, engine::Vec2 ownGrowth = {}) const;

  private:
    Across across_ = Across::Left;
    UpDown upDown_ = UpDown::Bottom;
    // Whether the code has a letter for the axis; a node without one keeps its left or bottom margin.
    bool acrossGiven_ = false;
    bool upDownGiven_ = false;
};
