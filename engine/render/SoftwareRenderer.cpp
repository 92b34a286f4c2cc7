/*
 * Keeps an ARGB surface in memory, with an SDL software renderer and a Painter on top, and has
 * drawFrame walk a node tree into them. Making these can fail part way, so drawing asks for the
 * painter, while reading pixels back needs just the surface. A new canvas size throws them all
 * away and starts afresh, whereas the frame count runs on.
 */
#include "engine/render/SoftwareRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FrameWalk.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"

namespace engine {

struct SoftwareRenderer::Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;

    Canvas(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            log("renderer: cannot make a ", width, " x ", height, " canvas: ", SDL_GetError());
            return;
        }
        // Reached only when both surface and renderer exist, so a painter means a complete canvas;
        // ready() relies on this.
        painter = std::make_unique<Painter>(renderer, width, height, surface);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    }

    ~Canvas() {
        // The painter's textures belong to the renderer.
        painter.reset();
        // The renderer draws into the surface, so it goes first.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

namespace {

// Rounds to whole pixels and keeps to 1 to 16384, so 1279.6 becomes 1280; NaN and infinity become
// 1. The bounds are long because std::clamp wants the type lround returns.
int canvasLength(double v) {
    return std::isfinite(v) ? static_cast<int>(std::clamp(std::lround(v), 1L, 16384L)) : 1;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(Size canvas) {
    setCanvasSize(canvas);
}

// Defined here because unique_ptr can delete a Canvas only where its type is complete.
SoftwareRenderer::~SoftwareRenderer() = default;

bool SoftwareRenderer::ready() const {
    return canvas_ && canvas_->painter;
}

void SoftwareRenderer::setCanvasSize(Size canvas) {
    // Frees the old canvas before making the new one, so the two are never held together. A
    // pointer taken from surface() before this is dead afterwards.
    canvas_.reset();
    canvas_ = std::make_unique<Canvas>(canvasLength(canvas.width), canvasLength(canvas.height));
}

void SoftwareRenderer::damageAll() {
    if (ready()) canvas_->painter->damageAll();
}

Size SoftwareRenderer::canvasSize() const {
    if (!canvas_ || !canvas_->surface) return {};
    return {double(canvas_->surface->w), double(canvas_->surface->h)};
}

void SoftwareRenderer::render(const Scene& scene) {
    renderTree(scene);
}

void SoftwareRenderer::renderTree(const Node& root) {
    if (!ready()) return;
    Painter& painter = *canvas_->painter;
    drawFrame(painter, root);
    ++frames_;
}

Color4B SoftwareRenderer::pixelAt(Vec2 design) const {
    if (!canvas_ || !canvas_->surface) return {0, 0, 0, 0};
    const SDL_Surface* s = canvas_->surface;
    // Design y runs up and rows run down: on a canvas 720 high, y = 0.5 falls in row 719, the
    // lowest.
    const double column = std::floor(design.x), row = std::floor(s->h - design.y);
    // Compared as doubles before any cast, so NaN and far-off points fail here.
    if (!(column >= 0 && column < s->w && row >= 0 && row < s->h)) return {0, 0, 0, 0};
    // The pitch counts bytes, so the row is found through a byte pointer before pixels are read as
    // 32-bit values.
    const auto* line =
        static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(row) * s->pitch;
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(line)[static_cast<std::ptrdiff_t>(column)];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

bool SoftwareRenderer::savePng(const std::filesystem::path& file, std::string* error) const {
    if (!canvas_ || !canvas_->surface) {
        if (error) *error = "there is no canvas";
        return false;
    }
    if (IMG_SavePNG(canvas_->surface, file.string().c_str()) != 0) {
        if (error) *error = IMG_GetError();
        return false;
    }
    return true;
}

SDL_Surface* SoftwareRenderer::surface() const {
    // The canvas keeps ownership; the caller must not free it.
    return canvas_ ? canvas_->surface : nullptr;
}

std::uint64_t SoftwareRenderer::framesDrawn() const {
    return frames_;
}

double SoftwareRenderer::lastDamageShare() const {
    return ready() ? canvas_->painter->damage().share(canvas_->painter->width(), canvas_->painter->height())
                   : 0;
}

std::size_t SoftwareRenderer::picturesHeld() const {
    return ready() ? canvas_->painter->pictures().size() : 0;
}

}  // namespace engine
