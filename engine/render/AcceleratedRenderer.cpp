/*
 * Draws a scene tree through a Painter into one target texture and reads that texture back on
 * request. A new canvas size drops painter and texture, then makes the texture first and the
 * painter over it, so a painter exists only while a canvas does; drawing and reading both test for
 * that. Each of the two puts back the render target it found.
 */
#include "engine/render/AcceleratedRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FrameWalk.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Rounds to whole pixels within 1 to 16384: 0.4 gives 1 and 20000 gives 16384. NaN and infinity
// are caught first, as rounding them to an integer has no defined result.
int canvasLength(double v) {
    return std::isfinite(v) ? static_cast<int>(std::clamp(std::lround(v), 1L, 16384L)) : 1;
}

}  // namespace

AcceleratedRenderer::AcceleratedRenderer(SDL_Renderer* renderer, Size canvas) : renderer_(renderer) {
    setCanvasSize(canvas);
}

AcceleratedRenderer::~AcceleratedRenderer() {
    release();
}

void AcceleratedRenderer::release() {
    // The painter's textures belong to the renderer, and go before the canvas they were drawn on.
    painter_.reset();
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
}

void AcceleratedRenderer::setCanvasSize(Size canvas) {
    release();
    const int w = canvasLength(canvas.width), h = canvasLength(canvas.height);
    // Keeps the rounded size, not the one asked for, so that readPixels sizes its buffer and row
    // length by the texture's real dimensions.
    size_ = {double(w), double(h)};
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_) {
        log("renderer: cannot make a ", w, " x ", h, " canvas on the window's renderer: ", SDL_GetError());
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_, w, h, nullptr, target_);
}

void AcceleratedRenderer::damageAll() {
    if (painter_) painter_->damageAll();
}

bool AcceleratedRenderer::ready() const {
    return painter_ != nullptr;
}

void AcceleratedRenderer::render(const Scene& scene) {
    renderTree(scene);
}

void AcceleratedRenderer::renderTree(const Node& root) {
    if (!ready()) return;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    drawFrame(*painter_, root);
    SDL_SetRenderTarget(renderer_, before);
}

std::vector<std::uint32_t> AcceleratedRenderer::readPixels() const {
    if (!ready()) return {};
    const int w = int(size_.width), h = int(size_.height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    // SDL reads from whatever target is bound, so the canvas has to be bound for the read.
    SDL_SetRenderTarget(renderer_, target_);
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, before);
    if (!read) pixels.clear();
    return pixels;
}

}  // namespace engine
