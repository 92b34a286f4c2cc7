#pragma once
// Blends fills and pictures straight into the software canvas with pixman's SIMD compositing, many
// times faster than SDL's software renderer blends them: the full-screen dim, panels, placeholders,
// pictures (scaled, turned, cut in nine) and lines of text. What it cannot draw (tinted pictures,
// triangles of many colours, layers) the painter leaves to SDL's renderer on the same pixels.
//
// Drawing is cut by the clip rectangle in force and by the damaged region of the frame. Coordinates are
// canvas pixels, y down from the top-left corner.

#include <pixman.h>

#include <cstdint>
#include <unordered_map>

#include "engine/core/Geometry.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The pixels of the renderer's textures in pixman's premultiplied form, for the compositor to read:
// SDL's textures do not show theirs. Pictures and lines of text add theirs as they are made.
class PixelSources {
  public:
    PixelSources() = default;
    ~PixelSources();
    PixelSources(const PixelSources&) = delete;
    PixelSources& operator=(const PixelSources&) = delete;

    // A copy of `argb` (ARGB8888, plain alpha) kept as the pixels of `texture`.
    void add(SDL_Texture* texture, const SDL_Surface& argb);
    void remove(SDL_Texture* texture);
    // Nothing for a texture whose pixels were not added.
    pixman_image_t* find(SDL_Texture* texture) const;

  private:
    std::unordered_map<SDL_Texture*, pixman_image_t*> images_;
};

class Compositor {
  public:
    // `canvas` is ARGB8888 and outlives the compositor.
    explicit Compositor(SDL_Surface& canvas);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Drawing lands only in `clip` and, when a damaged region is set, inside it.
    void setClip(const SDL_Rect& clip);
    // Null for the whole canvas; the region is copied.
    void setDamage(const pixman_region32_t* damage);

    // Opaque black over the damaged region (the whole canvas without one), whatever the clip.
    void clear();
    // `color` (plain alpha) laid over the canvas in the rectangle.
    void fill(const SDL_Rect& rect, Color4B color);
    // The pixels of `source` in `from` (texture pixels) laid over the parallelogram that `toSource` maps
    // onto it, at `alpha`. `toSource` maps canvas points to texture points; `area` bounds the drawing on
    // the canvas. `smooth` samples between pixels, else the nearest.
    void picture(pixman_image_t* source, const SDL_Rect& from, const pixman_transform_t& toSource,
                 const SDL_Rect& area, std::uint8_t alpha, bool smooth);

  private:
    void applyClip();

    pixman_image_t* canvas_;
    int width_, height_;
    pixman_region32_t clip_;
    pixman_region32_t damage_;
    bool damaged_ = false;
    int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;
};

}  // namespace engine
