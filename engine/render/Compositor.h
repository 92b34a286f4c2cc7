#pragma once
// Blends fills and pictures straight into the software canvas with pixman's SIMD compositing, many
// times faster than SDL's software renderer blends them: the full-screen dim, panels, placeholders,
// pictures (scaled, turned, cut in nine) and lines of text. What it cannot draw (tinted pictures,
// triangles of many colours, layers) the painter leaves to SDL's renderer on the same pixels.
//
// Drawing is cut by the clip rectangle in force and by the damaged region of the frame. Coordinates are
// canvas pixels, y down from the top-left corner.
//
// Fills and pictures are queued and blended in order by flush(): a large batch by a few threads at once,
// each over its own band of rows (pixman blends each pixel alone, so the bands give the pixels one
// thread would). The painter flushes before SDL draws on the same pixels and at the end of a frame.

#include <pixman.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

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

    // Opaque black over the damaged region (the whole canvas without one), whatever the clip; painted
    // when next flushed.
    void clear();
    // Blends what is queued.
    void flush();
    // `color` (plain alpha) laid over the canvas in the rectangle.
    void fill(const SDL_Rect& rect, Color4B color);
    // The pixels of `source` in `from` (texture pixels) laid over the parallelogram that `toSource` maps
    // onto it, at `alpha`. `toSource` maps canvas points to texture points; `area` bounds the drawing on
    // the canvas. `smooth` samples between pixels, else the nearest.
    void picture(pixman_image_t* source, const SDL_Rect& from, const pixman_transform_t& toSource,
                 const SDL_Rect& area, std::uint8_t alpha, bool smooth);

    // Batches that reach at least this many pixels are shared among threads.
    static constexpr std::int64_t kSharedFrom = 4000000;

  private:
    struct Op {
        pixman_image_t* source;  // null for a fill
        pixman_color_t color;
        int x, y, w, h;                  // the fill's rectangle, or the picture's area
        int fromX, fromY, fromW, fromH;  // the picture's part of its texture
        pixman_transform_t toSource;
        std::uint8_t alpha;
        bool smooth;
        int clipX, clipY, clipW, clipH;
    };
    // Blends the queue on `dest` (an image of the canvas's pixels) within rows `top` to `bottom`.
    void run(pixman_image_t* dest, int top, int bottom) const;
    static void draw(pixman_image_t* dest, const Op& op);
    void paintClear();
    // The pixels of the canvas an operation can reach: within its box, its clip and the damage's box.
    std::int64_t blendedPixels(const Op& op) const;
    // Whether a fill of `rect` in the clip in force reaches every pixel the clear paints.
    bool coversClearedArea(const SDL_Rect& rect) const;

    pixman_image_t* canvas_;
    int width_, height_;
    pixman_region32_t damage_;
    bool damaged_ = false;
    int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;
    bool clearPending_ = false;
    pixman_color_t clearColor_{0, 0, 0, 0xffff};
    std::vector<Op> ops_;
    std::int64_t queuedPixels_ = 0;
    unsigned threads_;
};

}  // namespace engine
