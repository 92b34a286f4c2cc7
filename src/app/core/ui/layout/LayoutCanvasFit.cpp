/*
 * Works out scale, root position and growth for a canvas from sizes alone, touching no nodes.
 * Canvases that are not full-screen, or sizes that are not positive, leave with the defaults,
 * which also keeps zero out of the divisions below.
 */
#include "app/core/ui/layout/LayoutCanvasFit.h"

#include <algorithm>

LayoutCanvasFit LayoutCanvasFit::place(engine::Size canvas, engine::Size display, engine::Size design,
                                       engine::Size landscape, FitWidth fitWidth, bool outermost) {
    LayoutCanvasFit fit;
    fit.nestedDisplay = display;
    const bool wide = canvas.width > canvas.height;
    const bool fullScreen = canvas == design || canvas == landscape || (wide && fitWidth != FitWidth::None);
    if (!fullScreen || !(canvas.width > 0 && canvas.height > 0) || !(display.width > 0 && display.height > 0))
        return fit;

    const bool wideDisplay = display.width > display.height;
    if (outermost && wide && fitWidth == FitWidth::Top && display.width < canvas.width) {
        fit.scale = display.width / canvas.width;
        // A 1200x600 canvas on a 600x1000 display gets scale 0.5 and stands at y = 1000 - 300 =
        // 700.
        fit.rootPosition = {0, display.height - canvas.height * fit.scale};
        fit.nestedDisplay = canvas;
        return fit;
    }
    const bool whole = wide ? display.width < canvas.width || display.height < canvas.height
                            : wideDisplay && display.height < canvas.height;
    if (outermost && whole)
        fit.scale = std::min(display.width / canvas.width, display.height / canvas.height);
    // Without "top", the same sizes give scale 0.5, a covered area of 1200x2000 and a growth of 0
    // by 1400.
    const engine::Size covered{display.width / fit.scale, display.height / fit.scale};
    fit.growth = {covered.width - canvas.width, covered.height - canvas.height};
    fit.centredWhereUnset = wide || wideDisplay;
    fit.nestedDisplay = covered;
    return fit;
}
