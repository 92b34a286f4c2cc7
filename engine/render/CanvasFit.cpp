/*
 * Computes one scale and two offsets that centre a canvas in a window, then maps points through
 * them, turning y over on the way.
 */
#include "engine/render/CanvasFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasFit CanvasFit::fit(Size window, Size canvas) {
    CanvasFit f;
    f.canvas = canvas;
    bool usable = window.width > 0 && window.height > 0 && canvas.width > 0 && canvas.height > 0 &&
                  std::isfinite(window.width * window.height * canvas.width * canvas.height);
    if (!usable) return f;
    // The smaller ratio lets both sides fit: a 640 x 960 canvas in a 1280 x 960 window gets scale
    // 1 and left 320.
    f.scale = std::min(window.width / canvas.width, window.height / canvas.height);
    f.left = (window.width - canvas.width * f.scale) / 2;
    f.top = (window.height - canvas.height * f.scale) / 2;
    return f;
}

Vec2 CanvasFit::toDesign(Vec2 p) const {
    return {(p.x - left) / scale, canvas.height - (p.y - top) / scale};
}

Vec2 CanvasFit::toWindow(Vec2 p) const {
    return {left + p.x * scale, top + (canvas.height - p.y) * scale};
}

bool CanvasFit::showsCanvasAt(Vec2 windowPoint) const {
    Vec2 d = toDesign(windowPoint);
    // The y bounds are the other way round from x because y is turned over: the top edge counts as
    // canvas, the bottom edge does not.
    return d.x >= 0 && d.x < canvas.width && d.y > 0 && d.y <= canvas.height;
}

}  // namespace engine
