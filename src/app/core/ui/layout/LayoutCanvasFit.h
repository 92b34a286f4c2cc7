#pragma once
// How a layout's canvas (its `rootPanel`) stands on the display it is built for.
//
// Cells, pop-ups and other canvases are not fitted. A full-screen canvas (the portrait design size, the
// landscape size of the wide layouts, or a landscape canvas that says `fitWidth`) covers the display, and
// its nodes fit against its growth by their codes:
//
// - On a display of its own orientation that can hold it (a portrait canvas on a phone of any height, a
//   landscape canvas on a display at least as large), the canvas is stretched to the display.
// - Shown whole where it does not fit (a landscape canvas on a narrower or lower display, a portrait
//   canvas on a landscape display that is not as high), the outermost layout of a build is scaled by one
//   factor until it fits, and its canvas then grows to cover the rest of the display: the dim and the
//   touch-swallowing panel of a dialog reach every edge, and its nodes keep their places by their codes
//   against that growth.
// - A landscape layout that says `fitWidth: "top"` is scaled to the display's width and stands at its top
//   with its canvas alone: what lies below it stays in view and takes taps.
//
// Wherever a design stands on a display of another shape than its own, a node without a letter for an
// axis keeps its place in the design, which stands at the centre, instead of its left or bottom margin:
// the designs of landscape canvases carry few codes, and their boxes, frames and lists stay together.
// Screens nested in a build fit against the display their outermost layout covers, in its units.

#include "engine/core/Geometry.h"

struct LayoutCanvasFit {
    enum class FitWidth { None, Top, Centre };

    // The scale of the whole layout, at its root; 1 when it is not scaled.
    double scale = 1;
    // Where the root stands in its owner.
    engine::Vec2 rootPosition;
    // How much the canvas grows past its design size, in its own units: what its nodes fit against.
    engine::Vec2 growth;
    // Nodes without a letter for an axis keep their place in the centred design.
    bool centredWhereUnset = false;
    // The display, in the layout's own units, that screens nested in this build fit against.
    engine::Size nestedDisplay;

    // `design` is the portrait design size, `landscape` the canvas of the wide layouts; `outermost` says
    // whether the layout is built by itself rather than nested in another build.
    static LayoutCanvasFit place(engine::Size canvas, engine::Size display, engine::Size design,
                                 engine::Size landscape, FitWidth fitWidth, bool outermost);
};
