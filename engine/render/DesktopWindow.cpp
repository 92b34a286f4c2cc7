#include "engine/render/DesktopWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Of the screen's usable area, the most a window fitted to it takes.
constexpr double kScreenShare = 0.9;

int windowLength(double v) {
    return std::isfinite(v) ? static_cast<int>(std::clamp(std::lround(v), 1L, 16384L)) : 1;
}

double fittingScale(Size canvas) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 1;
    return std::min({1.0, kScreenShare * usable.w / canvas.width, kScreenShare * usable.h / canvas.height});
}

}  // namespace

std::shared_ptr<DesktopWindow> DesktopWindow::open(Size canvas, double scale, const std::string& title) {
    // The program handles its own stop signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("window: no display (", SDL_GetError(), "); running headless");
        return nullptr;
    }
    if (!(scale > 0) || !std::isfinite(scale)) scale = fittingScale(canvas);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          windowLength(canvas.width * scale),
                                          windowLength(canvas.height * scale), SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        log("window: cannot open a window (", SDL_GetError(), "); running headless");
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return std::shared_ptr<DesktopWindow>(new DesktopWindow(window, renderer, canvas, scale));
}

DesktopWindow::DesktopWindow(SDL_Window* window, SDL_Renderer* renderer, Size canvas, double scale)
    : window_(window), renderer_(renderer), scale_(scale), canvas_(canvas) {}

DesktopWindow::~DesktopWindow() {
    if (shown_) SDL_DestroyTexture(shown_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

CanvasFit DesktopWindow::fitInWindow() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return CanvasFit::fit({double(w), double(h)}, canvas_.canvasSize());
}

void DesktopWindow::render(const Scene& scene) {
    if (Director* director = Director::existing()) {
        const Size design = director->winSize();
        const Size now = canvas_.canvasSize();
        if (windowLength(design.width) != int(now.width) || windowLength(design.height) != int(now.height)) {
            canvas_.setCanvasSize(design);
            // A turn between portrait and landscape turns the window with it.
            SDL_SetWindowSize(window_, windowLength(design.width * scale_),
                              windowLength(design.height * scale_));
        }
    }
    canvas_.render(scene);
    present();
}

void DesktopWindow::present() {
    SDL_Surface* frame = canvas_.surface();
    if (!frame) return;
    int tw = 0, th = 0;
    if (shown_) SDL_QueryTexture(shown_, nullptr, nullptr, &tw, &th);
    if (!shown_ || tw != frame->w || th != frame->h) {
        if (shown_) SDL_DestroyTexture(shown_);
        shown_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame->w,
                                   frame->h);
        if (!shown_) return;
    }
    SDL_UpdateTexture(shown_, nullptr, frame->pixels, frame->pitch);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const Rect at = CanvasFit::fit({double(ow), double(oh)}, canvas_.canvasSize()).windowRect();
    const SDL_Rect dst{static_cast<int>(std::lround(at.minX())), static_cast<int>(std::lround(at.minY())),
                       static_cast<int>(std::lround(at.size.width)),
                       static_cast<int>(std::lround(at.size.height))};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, shown_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

bool DesktopWindow::pollEvents() {
    SDL_Event event;
    const CanvasFit fit = fitInWindow();
    while (!closed_ && SDL_PollEvent(&event))
        closed_ = !input_.handle(event, fit, (SDL_GetModState() & KMOD_CTRL) != 0);
    return !closed_;
}

}  // namespace engine
