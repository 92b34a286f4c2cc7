#pragma once
// Draws the scene into an off-screen canvas of the design size, in software: no window, no display and
// no GPU needed, so headless runs and tests take the same pictures a window shows (see FrameWalk). Fills
// and pictures are blended by pixman (see Compositor), and only where the frame changed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Renderer.h"

struct SDL_Surface;

namespace engine {

class Node;

class SoftwareRenderer : public Renderer {
  public:
    explicit SoftwareRenderer(Size canvas);
    ~SoftwareRenderer() override;
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    // False, after a log line, when the canvas could not be made; nothing is drawn then.
    bool ready() const;

    void render(const Scene& scene) override;
    // Draws the tree of `root` as a whole frame, the root's parent space being design coordinates.
    void renderTree(const Node& root);

    Size canvasSize() const;
    // The next frame draws the whole canvas anew, changed or not.
    void damageAll();
    // Takes effect at once (for a change of the design canvas); the drawn frame is lost.
    void setCanvasSize(Size canvas);

    // The last frame's pixel under a design point (y up from the lower-left corner); transparent black
    // off the canvas.
    Color4B pixelAt(Vec2 design) const;
    // The last frame as a PNG file. False, with the reason, when it cannot be written.
    bool savePng(const std::filesystem::path& file, std::string* error = nullptr) const;
    // The last frame's pixels, for a window to show.
    SDL_Surface* surface() const;
    std::uint64_t framesDrawn() const;
    // The share of the canvas the last frame drew anew (0 when nothing changed, 1 for all of it).
    double lastDamageShare() const;
    // Decoded pictures held, in all their forms.
    std::size_t picturesHeld() const;

  private:
    struct Canvas;
    std::unique_ptr<Canvas> canvas_;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
