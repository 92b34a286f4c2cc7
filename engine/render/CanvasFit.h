#pragma once
// How the design canvas sits in a window: scaled by one factor to fit whole, centred, with bars of the
// window left over on two sides. It turns window points into design points and back.

#include "engine/core/Geometry.h"

namespace engine {

// The two design canvases of the game's screens.
inline constexpr Size kPortraitCanvas{640, 960};
inline constexpr Size kLandscapeCanvas{1125, 750};

struct CanvasFit {
    Size canvas;
    // Window points per design unit; always above zero.
    double scale = 1;
    // The canvas's top-left corner in the window, in window points.
    double left = 0;
    double top = 0;

    // A window or canvas without area gets the canvas unscaled at the window's corner.
    static CanvasFit fit(Size window, Size canvas);

    // Window points are measured from the window's top-left corner, y down; design points from the
    // canvas's lower-left corner, y up.
    Vec2 toDesign(Vec2 windowPoint) const;
    Vec2 toWindow(Vec2 designPoint) const;
    // Whether a window point falls on the canvas rather than on a bar.
    bool showsCanvasAt(Vec2 windowPoint) const;
    // The canvas's place in the window.
    Rect windowRect() const { return {{left, top}, {canvas.width * scale, canvas.height * scale}}; }
};

}  // namespace engine
