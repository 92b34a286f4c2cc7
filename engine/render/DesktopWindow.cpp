/*
 * Opens an SDL window, chooses between drawing on the GPU and in software, and shows the finished
 * canvas in the window frame by frame. open() settles that choice, leaving one of gpu_ and
 * software_ set; the other methods branch on gpu_. render() first brings the canvas to the
 * director's design size, then draws the scene and calls present(), which scales whatever texture
 * frame() hands it into the window. pollEvents() passes input on through a fit taken in window
 * points, while present() makes its own fit in output pixels.
 */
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

// Rounds to the nearest whole length and keeps it within 1 to 16384, so 0.4 gives 1 and 20000
// gives 16384. The finite test comes first because rounding NaN or infinity has no defined result.
int windowLength(double v) {
    return std::isfinite(v) ? static_cast<int>(std::clamp(std::lround(v), 1L, 16384L)) : 1;
}

// A renderer that draws on a GPU: SDL counts OpenGL drawn in software (Mesa's llvmpipe, as under a
// virtual X server) as accelerated too.
bool drawsOnGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED) ||
        !(info.flags & SDL_RENDERER_TARGETTEXTURE))
        return false;
    const std::string driver = info.name ? info.name : "";
    // A prefix test: "opengl" and "opengles2" go on to the device name below, while a driver such
    // as Direct3D or Metal has no GL string to ask for and passes here.
    if (driver.rfind("opengl", 0) != 0) return driver != "software";
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    // Looked up at run time, which spares linking against OpenGL. The answer is about the current
    // GL context, so open() asks right after creating the renderer.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    const std::string device = name ? reinterpret_cast<const char*>(name) : "";
    for (const char* soft : {"llvmpipe", "softpipe", "Software", "SWR"})
        if (device.find(soft) != std::string::npos) return false;
    // With no name to judge by, the answer is no, and the window falls back to software drawing.
    return !device.empty();
}

// The tighter side decides, and 1 is the ceiling. A canvas of 1080 by 1920 on a usable area of
// 1920 by 1040 allows 1.6 across but 0.4875 down, so the window becomes 936 points high. Without a
// usable area the scale is 1.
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
    // Written as a negated test so that NaN also lands here, along with zero and negative scales.
    if (!(scale > 0) || !std::isfinite(scale)) scale = fittingScale(canvas);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          windowLength(canvas.width * scale),
                                          windowLength(canvas.height * scale), SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    bool onGpu = renderer && drawsOnGpu(renderer);
    // SDL allows a window one renderer at a time, so the rejected one must go before another is
    // created.
    if (renderer && !onGpu) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    // Any driver will do here: it just shows the canvas that SoftwareRenderer has drawn.
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        log("window: cannot open a window (", SDL_GetError(), "); running headless");
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it must be set before the constructor and
    // frame() make theirs.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The constructor is private, which rules out make_shared. From here the object owns the
    // window and the renderer, and its destructor releases them.
    auto shown = std::shared_ptr<DesktopWindow>(new DesktopWindow(window, renderer, canvas, scale, onGpu));
    // The window's renderer stays in use to show the software canvas; only the drawing changes
    // hands.
    if (onGpu && !shown->gpu_->ready()) {
        log("window: the GPU cannot hold the canvas; drawing in software");
        shown->gpu_.reset();
        shown->software_ = std::make_unique<SoftwareRenderer>(canvas);
        onGpu = false;
    }
    if (onGpu)
        log("window: drawing on the GPU (", info.name ? info.name : "?",
            " renderer, in step with the screen)");
    else
        log("window: drawing in software (no GPU renderer)");
    return shown;
}

DesktopWindow::DesktopWindow(SDL_Window* window, SDL_Renderer* renderer, Size canvas, double scale,
                             bool onGpu)
    : window_(window), renderer_(renderer), scale_(scale) {
    if (onGpu)
        gpu_ = std::make_unique<AcceleratedRenderer>(renderer, canvas);
    else
        software_ = std::make_unique<SoftwareRenderer>(canvas);
}

DesktopWindow::~DesktopWindow() {
    // Built on renderer_, so it must go first. Left to the members' own destruction, it would
    // outlive the renderer destroyed below.
    gpu_.reset();
    if (shown_) SDL_DestroyTexture(shown_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

CanvasFit DesktopWindow::fitInWindow() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return CanvasFit::fit({double(w), double(h)}, canvasSize());
}

Size DesktopWindow::canvasSize() const {
    return gpu_ ? gpu_->canvasSize() : software_->canvasSize();
}

void DesktopWindow::setCanvasSize(Size canvas) {
    if (gpu_)
        gpu_->setCanvasSize(canvas);
    else
        software_->setCanvasSize(canvas);
}

void DesktopWindow::render(const Scene& scene) {
    if (Director* director = Director::existing()) {
        const Size design = director->winSize();
        const Size now = canvasSize();
        // The design size is rounded before comparing, so 720.4 against a canvas 720 wide is no
        // change and does not resize the window in each frame.
        if (windowLength(design.width) != int(now.width) || windowLength(design.height) != int(now.height)) {
            setCanvasSize(design);
            // A turn between portrait and landscape turns the window with it.
            SDL_SetWindowSize(window_, windowLength(design.width * scale_),
                              windowLength(design.height * scale_));
        }
    }
    if (gpu_)
        gpu_->render(scene);
    else
        software_->render(scene);
    present();
}

// The GPU canvas is already a texture. The software canvas is uploaded into shown_, which is
// remade when the canvas changes size. Null means there is nothing to present this time.
SDL_Texture* DesktopWindow::frame() {
    if (gpu_) return gpu_->frame();
    SDL_Surface* drawn = software_->surface();
    if (!drawn) return nullptr;
    int tw = 0, th = 0;
    if (shown_) SDL_QueryTexture(shown_, nullptr, nullptr, &tw, &th);
    const bool fresh = !shown_ || tw != drawn->w || th != drawn->h;
    // A new texture has undefined contents, so it is filled below even when the last frame damaged
    // nothing.
    if (fresh) {
        if (shown_) SDL_DestroyTexture(shown_);
        shown_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, drawn->w,
                                   drawn->h);
        if (!shown_) return nullptr;
    }
    // A frame in which nothing changed is shown as it was.
    if (fresh || software_->lastDamageShare() > 0)
        SDL_UpdateTexture(shown_, nullptr, drawn->pixels, drawn->pitch);
    return shown_;
}

void DesktopWindow::present() {
    SDL_Texture* shown = frame();
    if (!shown) return;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const Rect at = CanvasFit::fit({double(ow), double(oh)}, canvasSize()).windowRect();
    const SDL_Rect dst{static_cast<int>(std::lround(at.minX())), static_cast<int>(std::lround(at.minY())),
                       static_cast<int>(std::lround(at.size.width)),
                       static_cast<int>(std::lround(at.size.height))};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The back buffer is undefined after a present, so the bars around the canvas have to be
    // painted again.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, shown, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

bool DesktopWindow::pollEvents() {
    SDL_Event event;
    // Taken once, so the events of one call are all mapped with the same window size.
    const CanvasFit fit = fitInWindow();
    // Closing ends the loop at once and leaves later events in SDL's queue; calls after that
    // return false without polling.
    while (!closed_ && SDL_PollEvent(&event)) {
        // Some GPUs lose what was drawn into textures; the frame is then drawn whole again.
        if ((event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) && gpu_)
            gpu_->damageAll();
        closed_ = !input_.handle(event, fit, (SDL_GetModState() & KMOD_CTRL) != 0);
    }
    return !closed_;
}

}  // namespace engine
