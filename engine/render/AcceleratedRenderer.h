#pragma once
// Draws the scene with a window's own SDL renderer, a GPU's where there is one, into a texture of the
// design size that the window then shows scaled: the same drawing (see FrameWalk) as the software
// renderer, with SDL_RenderGeometry doing the blending, and only where the frame changed.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Node;
class Painter;

class AcceleratedRenderer : public Renderer {
  public:
    // `renderer` must draw into textures, and outlives this.
    AcceleratedRenderer(SDL_Renderer* renderer, Size canvas);
    ~AcceleratedRenderer() override;
    AcceleratedRenderer(const AcceleratedRenderer&) = delete;
    AcceleratedRenderer& operator=(const AcceleratedRenderer&) = delete;

    // False, after a log line, when the canvas could not be made; nothing is drawn then.
    bool ready() const;
    void render(const Scene& scene) override;
    // Draws the tree of `root` as a whole frame, the root's parent space being design coordinates.
    void renderTree(const Node& root);

    Size canvasSize() const { return size_; }
    // The next frame draws the whole canvas anew, changed or not (after the GPU lost its textures).
    void damageAll();
    // Takes effect at once; the drawn frame is lost.
    void setCanvasSize(Size canvas);
    // The last frame, for the window to show.
    SDL_Texture* frame() const { return target_; }
    // The last frame's pixels (ARGB8888), rows from the top; empty when they cannot be read.
    std::vector<std::uint32_t> readPixels() const;

  private:
    void release();

    SDL_Renderer* renderer_;
    Size size_;
    SDL_Texture* target_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine
