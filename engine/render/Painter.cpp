/*
 * Draws a frame in two walks over the nodes. From beginFrame to beginDrawing the drawing calls
 * only note what they would draw; beginDrawing then works out the damage, and unless there is none
 * the second walk draws within it, up to endFrame. With a canvas surface, simple quads go to the
 * compositor and the rest to SDL, so one queue is flushed before the other draws over it. Stencils
 * are drawn into layer textures, read back, cut by their mask and drawn as one picture. The second
 * walk finds the first one's notes by node position and key, so both walks must visit the nodes
 * alike.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Fills out even when it returns false, and reach and cut rely on that: spans 0 to 10 and 20 to 30
// give a start of 20 and a width of 0, not a negative one.
bool intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    out = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    return out.w > 0 && out.h > 0;
}

bool isEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect cut(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    intersect(a, b, out);
    return out;
}

// An empty rectangle adds nothing. Without these tests the {0, 0, 0, 0} that a stencil's note
// starts with would stretch its bounds to the canvas's corner.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Positions closer than this, in pixels, count as the same.
constexpr float kSame = 1e-4f;
// Coordinates under this limit convert to int without overflow, and a float there still tells
// sixteenths of a pixel apart.
constexpr float kFarthest = 1 << 20;

// The upright box around the vertices' positions.
struct Extent {
    float x0, y0, x1, y1;
};

// Needs at least one vertex, as the box starts from the first.
Extent extentOf(const SDL_Vertex* v, int n) {
    Extent e{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (int i = 1; i < n; ++i) {
        e.x0 = std::min(e.x0, v[i].position.x);
        e.x1 = std::max(e.x1, v[i].position.x);
        e.y0 = std::min(e.y0, v[i].position.y);
        e.y1 = std::max(e.y1, v[i].position.y);
    }
    return e;
}

// Whether the vertices all sit on the corners of an upright rectangle of the canvas, with the picture
// turned a quarter on it. SDL's software renderer draws two triangles making such a rectangle as a plain
// copy of the picture's rectangle, which cannot turn it.
bool turnedRectangle(const SDL_Vertex* v, int n) {
    // A box without width or height has no corners to tell apart, so it does not count as a
    // rectangle.
    const auto [x0, y0, x1, y1] = extentOf(v, n);
    if (x1 - x0 < kSame || y1 - y0 < kSame) return false;
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint& p = v[i].position;
        if (std::min(std::abs(p.x - x0), std::abs(p.x - x1)) > kSame) return false;
        if (std::min(std::abs(p.y - y0), std::abs(p.y - y1)) > kSame) return false;
    }
    // The first two vertices on one horizontal edge decide. If u stays the same along that edge
    // while v changes, as from (0, 0) to (0, 1) in the texture, the picture lies on its side.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (std::abs(v[i].position.y - v[j].position.y) < kSame &&
                std::abs(v[i].position.x - v[j].position.x) > kSame)
                return std::abs(v[i].tex_coord.x - v[j].tex_coord.x) < 1e-6f &&
                       std::abs(v[i].tex_coord.y - v[j].tex_coord.y) > 1e-6f;
    return false;
}

// The corners of an upright rectangle from its top-left corner clockwise; false for another shape.
bool uprightOrder(const SDL_Vertex (&corners)[4], SDL_Vertex (&out)[4]) {
    float x0 = corners[0].position.x, x1 = x0, y0 = corners[0].position.y, y1 = y0;
    for (const SDL_Vertex& c : corners) {
        x0 = std::min(x0, c.position.x);
        x1 = std::max(x1, c.position.x);
        y0 = std::min(y0, c.position.y);
        y1 = std::max(y1, c.position.y);
    }
    bool placed[4] = {};
    for (const SDL_Vertex& c : corners) {
        const bool left = std::abs(c.position.x - x0) < kSame, right = std::abs(c.position.x - x1) < kSame;
        const bool top = std::abs(c.position.y - y0) < kSame, bottom = std::abs(c.position.y - y1) < kSame;
        if (!(left || right) || !(top || bottom)) return false;
        // Places run 0 top left, 1 top right, 2 bottom right, 3 bottom left. In a rectangle with
        // no width both top corners claim place 0, so the test for a taken place also turns away
        // flat shapes.
        const int at = top ? (left ? 0 : 1) : (right ? 2 : 3);
        if (placed[at]) return false;
        placed[at] = true;
        out[at] = c;
    }
    return true;
}

// The same rectangle as four triangles about its centre, which SDL draws as triangles.
void asFan(const SDL_Vertex* v, int n, std::vector<SDL_Vertex>& out) {
    // Two triangles share two corners, so the six vertices hold four distinct points; repeats are
    // told by position.
    SDL_Vertex corners[4];
    int found = 0;
    for (int i = 0; i < n && found < 4; ++i) {
        bool seen = false;
        for (int k = 0; k < found; ++k)
            seen = seen || (std::abs(corners[k].position.x - v[i].position.x) < kSame &&
                            std::abs(corners[k].position.y - v[i].position.y) < kSame);
        if (!seen) corners[found++] = v[i];
    }
    // With fewer than four distinct corners nothing is added to out.
    if (found < 4) return;
    // The centre keeps the first corner's colour; only its position and texture point are
    // averaged.
    SDL_Vertex centre = corners[0];
    centre.position = {0, 0};
    centre.tex_coord = {0, 0};
    for (const SDL_Vertex& c : corners) {
        centre.position.x += c.position.x / 4;
        centre.position.y += c.position.y / 4;
        centre.tex_coord.x += c.tex_coord.x / 4;
        centre.tex_coord.y += c.tex_coord.y / 4;
    }
    // Sorting by angle about the centre makes neighbours in the array neighbours on the outline,
    // so the four triangles cover the rectangle without crossing. They come to 12 vertices.
    std::sort(corners, corners + 4, [&](const SDL_Vertex& a, const SDL_Vertex& b) {
        return std::atan2(a.position.y - centre.position.y, a.position.x - centre.position.x) <
               std::atan2(b.position.y - centre.position.y, b.position.x - centre.position.x);
    });
    for (int k = 0; k < 4; ++k) {
        out.push_back(centre);
        out.push_back(corners[k]);
        out.push_back(corners[(k + 1) % 4]);
    }
}

}  // namespace

// With a canvas surface the target is ignored and the compositor and its pixel sources are made;
// without one both stay null, and code that uses them has to test compositor_ or canvas_ first.
// pictures_ and lines_ take the pointer from sources_, so sources_ has to be declared ahead of
// them.
Painter::Painter(SDL_Renderer* renderer, int width, int height, SDL_Surface* canvas, SDL_Texture* target)
    : renderer_(renderer),
      canvas_(canvas),
      canvasTarget_(canvas ? nullptr : target),
      width_(width),
      height_(height),
      sources_(canvas ? std::make_unique<PixelSources>() : nullptr),
      compositor_(canvas ? std::make_unique<Compositor>(*canvas) : nullptr),
      pictures_(renderer, sources_.get()),
      lines_(renderer, sources_.get()) {
    clips_.push_back({0, 0, width, height});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    pixman_region32_init(&frontDamage_);
}

// Destroys textures of the renderer, so the renderer must outlive the painter.
Painter::~Painter() {
    pixman_region32_fini(&frontDamage_);
    for (SDL_Texture* layer : layers_)
        SDL_DestroyTexture(layer);
    if (composite_) SDL_DestroyTexture(composite_);
}

// Starts the noting walk. Clips, layers and open stencils go back to none, so a walk that was cut
// short leaves nothing behind for the next frame.
void Painter::beginFrame() {
    ++frame_;
    clips_.assign(1, {0, 0, width_, height_});
    depth_ = 0;
    stencils_.clear();
    open_.clear();
    coverage_ = false;
    nodeDepth_ = 0;
    noting_ = true;
    damage_.beginNoting();
}

// Ends the noting walk and prepares the drawing one. False means no pixel changed and the target
// was left as it was, so there is no drawing walk to make.
bool Painter::beginDrawing() {
    // A composition is kept only while its stencil is in the frame, and never across a frame drawn whole:
    // its pictures may have been dropped.
    if (damageAll_)
        composed_.clear();
    else
        std::erase_if(composed_, [this](const auto& entry) {
            return std::none_of(stencils_.begin(), stencils_.end(),
                                [&](const StencilNote& note) { return note.fingerprint == entry.first; });
        });
    damage_.finishNoting(width_, height_, damageAll_, !compositor_);
    // The backdrop is the picture made by the top nodes before position cover; at 40 that is nodes
    // 0 to 39. Zero stands for no backdrop, and the SDL path has none.
    const std::size_t cover = compositor_ ? damage_.lastCanvasCover(width_, height_, kLeastBackdropNodes) : 0;
    // Kept pixels serve only while the same run of nodes lies beneath the same position and no
    // stencil spans it. A frame drawn whole starts them afresh.
    if (damageAll_ || cover != backdrop_.at || damage_.sameOrderFront() < cover ||
        !stencilsCloseBefore(cover))
        backdrop_.held = false;
    backdrop_.at = cover;
    damageAll_ = false;
    noting_ = false;
    // The drawing walk starts from the same state as the noting walk did, or its clips and depths
    // would not match the notes.
    clips_.assign(1, {0, 0, width_, height_});
    depth_ = 0;
    nextStencil_ = 0;
    open_.clear();
    coverage_ = false;
    nodeDepth_ = 0;
    restoredUntil_ = 0;
    if (damage_.nothingDamaged()) return false;
    const pixman_box32_t canvas{0, 0, width_, height_};
    // Remembered for keepBackdrop: after a frame drawn in part, the canvas would hold pixels of
    // later nodes from the frame before.
    drawsEveryPixel_ = damage_.wholeCanvas() ||
                       pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(&damage_.damage()),
                                                          &canvas) == PIXMAN_REGION_IN;
    useTarget(0);
    if (compositor_) {
        compositor_->setClip(clip());
        compositor_->setDamage(damage_.wholeCanvas() ? nullptr : &damage_.damage());
        flushSdl();
        if (backdrop_.held) {
            restoreBackdrop();
        } else {
            compositor_->clear();
        }
        return true;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Blending is off so that black replaces the old pixels, and the fill is clipped to the damage
    // because the rest of the target is kept from the last frame.
    throughDamage(clip(), [&] { SDL_RenderFillRect(renderer_, nullptr); });
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void Painter::endFrame() {
    noting_ = false;
    if (restoredUntil_ != 0) {
        // The walk ended before the backdrop's node: what was kept no longer stands there.
        damage_.widen();
        restoredUntil_ = 0;
        backdrop_.held = false;
    }
    flushSdl();
    if (compositor_) compositor_->flush();
    // Sweeping goes over whole caches, so it is done once in kSweepEvery frames.
    if (frame_ % kSweepEvery != 0) return;
    // A texture made where a dropped one was would look the same to the damage's fingerprints.
    const bool pictures = pictures_.sweep();
    const bool lines = lines_.sweep(frame_);
    if (pictures || lines) damageAll_ = true;
    std::erase_if(labels_, [this](const auto& entry) {
        return entry.second.lastUsed + TextLineCache::kKeepFrames < frame_;
    });
}

// SDL queues its drawing. The flag saves a flush when nothing was queued since the last one.
void Painter::flushSdl() {
    if (!sdlQueued_) return;
    SDL_RenderFlush(renderer_);
    sdlQueued_ = false;
}

// Only outermost nodes are counted and tested for damage; nodes within one are drawn whenever it
// is. A false return leaves nodeDepth_ at 0, so the next node is again an outermost one.
bool Painter::enterNode(const Node& node) {
    if (nodeDepth_ > 0) {
        ++nodeDepth_;
        return true;
    }
    if (noting_) {
        damage_.noteNode(&node);
    } else if (!nextTopNodeDamaged()) {
        return false;
    }
    ++nodeDepth_;
    return true;
}

// Run once for each top node of the drawing walk, before it is drawn. Besides asking about damage,
// it is where the walk crosses from the backdrop's nodes to those above it, so the backdrop is
// brought up to date or first kept here.
bool Painter::nextTopNodeDamaged() {
    const std::size_t at = damage_.nodesPassed();
    if (at == restoredUntil_ && at != 0) {
        // The front was drawn where it changed: there the backdrop is now what it drew.
        compositor_->flush();
        flushSdl();
        copyRegion(frontDamage_, canvasPixels(), backdrop_.pixels.data());
        // restoreBackdrop had narrowed the damage to what the backdrop's own nodes changed. The
        // nodes above must be drawn in all of the damage again, so it is widened before the next
        // one is tested.
        damage_.widen();
        compositor_->setDamage(damage_.wholeCanvas() ? nullptr : &damage_.damage());
        restoredUntil_ = 0;
    }
    // At depth 0 the canvas itself is the target, and so far it holds the nodes below this
    // position and nothing else.
    if (at == backdrop_.at && at != 0 && !backdrop_.held && drawsEveryPixel_ && depth_ == 0) keepBackdrop();
    return damage_.nextNodeDamaged();
}

// A stencil may lie wholly below or wholly above the position. For position 40, one from 30 to 40
// passes and one from 35 to 42 fails, since its content would be composed only after the backdrop
// was taken.
bool Painter::stencilsCloseBefore(std::size_t at) const {
    return std::all_of(stencils_.begin(), stencils_.end(),
                       [at](const StencilNote& note) { return note.at >= at || note.end <= at; });
}

void Painter::keepBackdrop() {
    // Pixels are copied as 32-bit values. On a canvas of another depth held stays false and frames
    // are drawn without a backdrop.
    if (!canvas_ || canvas_->format->BytesPerPixel != 4) return;
    // Both queues have to reach the canvas before its pixels are copied.
    compositor_->flush();
    flushSdl();
    backdrop_.pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    pixman_region32_t all;
    pixman_region32_init_rect(&all, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
    copyRegion(all, canvasPixels(), backdrop_.pixels.data());
    pixman_region32_fini(&all);
    backdrop_.held = true;
}

// Splits the damage in two: where the backdrop's own nodes changed they are drawn again, and the
// rest is copied from the kept pixels, which spares drawing those nodes there.
void Painter::restoreBackdrop() {
    // Where the front drew anew it is drawn again; elsewhere in the damage it is what was kept.
    damage_.frontDamage(backdrop_.at, frontDamage_);
    pixman_region32_t kept;
    pixman_region32_init(&kept);
    pixman_region32_subtract(&kept, const_cast<pixman_region32_t*>(&damage_.damage()), &frontDamage_);
    copyRegion(kept, backdrop_.pixels.data(), canvasPixels());
    pixman_region32_fini(&kept);
    // The order matters: the damage is narrowed and handed to the compositor before it clears, so
    // that the pixels just copied back are not wiped.
    damage_.narrowTo(frontDamage_);
    compositor_->setDamage(&damage_.damage());
    compositor_->clear();
    // Tells nextTopNodeDamaged at which node to widen the damage again; endFrame does so if the
    // walk stops short of it.
    restoredUntil_ = backdrop_.at;
}

std::uint32_t* Painter::canvasPixels() const {
    return static_cast<std::uint32_t*>(canvas_->pixels);
}

// One of the two pointers must be the canvas's and the other the backdrop's, as the direction is
// told by comparing from with the canvas.
void Painter::copyRegion(const pixman_region32_t& region, const std::uint32_t* from,
                         std::uint32_t* to) const {
    // The backdrop's rows are the canvas's width long; the canvas's rows are its pitch apart.
    const bool fromCanvas = from == canvasPixels();
    // The pitch is in bytes and may include padding: a canvas 100 pixels wide with a pitch of 416
    // has rows 104 pixels apart, the backdrop 100.
    const std::ptrdiff_t canvasRow = canvas_->pitch / 4, backdropRow = width_;
    const std::ptrdiff_t fromRow = fromCanvas ? canvasRow : backdropRow;
    const std::ptrdiff_t toRow = fromCanvas ? backdropRow : canvasRow;
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&region), &count);
    for (int i = 0; i < count; ++i) {
        const pixman_box32_t& b = boxes[i];
        const std::size_t bytes = static_cast<std::size_t>(b.x2 - b.x1) * 4;
        for (int y = b.y1; y < b.y2; ++y)
            std::memcpy(to + y * toRow + b.x1, from + y * fromRow + b.x1, bytes);
    }
}

void Painter::leaveNode() {
    if (nodeDepth_ > 0) --nodeDepth_;
}

// The whole pixels a shape may touch, cut to the clip. A shape from x 10.2 to 20.5 gives a box
// from 9 to 22. Needs coordinates that shows has accepted, as huge ones would not fit an int.
SDL_Rect Painter::reach(const SDL_Vertex* v, int n) const {
    const auto [x0, y0, x1, y1] = extentOf(v, n);
    // A pixel of room: SDL and the compositor round edges their own ways.
    const SDL_Rect box{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1,
                       int(std::ceil(x1) - std::floor(x0)) + 2, int(std::ceil(y1) - std::floor(y0)) + 2};
    SDL_Rect cut;
    intersect(box, clip(), cut);
    return cut;
}

// True means the call was part of the noting walk and is dealt with, so the caller must not draw,
// even when the shape lies outside the clip.
bool Painter::noted(SDL_Texture* texture, const SDL_Vertex* vertices, int count, int kind) {
    if (!noting_) return false;
    const SDL_Rect bounds = reach(vertices, count);
    if (bounds.w <= 0 || bounds.h <= 0) return true;
    // Things that change the pixels though the vertices stay the same: texture, kind of drawing,
    // layer depth, coverage and clip. Left out, such a change would go unnoticed. The casts to 32
    // bits keep a negative y from spilling into the half that holds x.
    const std::uint64_t values[4] = {
        reinterpret_cast<std::uintptr_t>(texture),
        std::uint64_t(kind) << 8 | std::uint64_t(depth_) << 1 | (coverage_ ? 1 : 0),
        std::uint64_t(std::uint32_t(clip().x)) << 32 | std::uint32_t(clip().y),
        std::uint64_t(std::uint32_t(clip().w)) << 32 | std::uint32_t(clip().h)};
    for (std::uint64_t value : values)
        damage_.noteValue(value);
    const std::size_t size = sizeof(SDL_Vertex) * static_cast<std::size_t>(count);
    damage_.note(bounds, vertices, size);
    // Within a stencil the drawing also goes into the stencil's fingerprint, by which
    // composeLayers keeps finished pixels from one frame to the next.
    if (!open_.empty()) {
        std::uint64_t drawing = FrameDamage::mixed(0, values, sizeof values);
        drawing = FrameDamage::mixed(drawing, &bounds, sizeof bounds);
        noteInStencils(FrameDamage::mixed(drawing, vertices, size), bounds);
    }
    return true;
}

void Painter::noteInStencils(std::uint64_t drawing, const SDL_Rect& bounds) {
    // A drawing in a nested stencil changes the outer ones as well, so all open stencils take it
    // in.
    for (const OpenStencil& open : open_) {
        StencilNote& note = stencils_[open.note];
        SDL_Rect& part = open.masking ? note.mask : note.content;
        part = unite(part, bounds);
        // Adding 1 for the mask makes the same shape count differently as mask and as content.
        note.fingerprint = FrameDamage::mixed(note.fingerprint, drawing + (open.masking ? 1 : 0));
    }
}

// Runs draw once for each damaged box with SDL's clip set to that box, so draw must give the same
// drawing each time. The boxes of a region do not overlap, so blended pixels are not laid down
// twice. Within a layer, or with the whole canvas damaged, it runs once under the clip already
// set.
template <class Draw>
void Painter::throughDamage(const SDL_Rect& bounds, Draw&& draw) {
    // What the compositor queued lies under what SDL draws now.
    if (compositor_ && depth_ == 0) compositor_->flush();
    sdlQueued_ = true;
    if (depth_ > 0 || damage_.wholeCanvas()) {
        draw();
        return;
    }
    SDL_Rect within;
    if (!intersect(bounds, clip(), within)) return;
    int count = 0;
    const pixman_box32_t* boxes =
        pixman_region32_rectangles(const_cast<pixman_region32_t*>(&damage_.damage()), &count);
    for (int i = 0; i < count; ++i) {
        const SDL_Rect box{boxes[i].x1, boxes[i].y1, boxes[i].x2 - boxes[i].x1, boxes[i].y2 - boxes[i].y1};
        SDL_Rect cut;
        if (!intersect(box, within, cut)) continue;
        SDL_RenderSetClipRect(renderer_, &cut);
        draw();
    }
    // The loop leaves the last box as SDL's clip, so the painter's own is put back.
    const SDL_Rect sdl = sdlClip();
    SDL_RenderSetClipRect(renderer_, &sdl);
}

// Tries to draw a quad with the compositor. True means it is done, also when there was nothing to
// draw; false means the compositor cannot show it exactly and SDL has to. Each false is returned
// before anything is drawn, so the quad is not drawn twice.
bool Painter::composite(SDL_Texture* texture, const SDL_Vertex (&c)[4]) {
    // The compositor takes one colour for the whole shape, so corners of different colours are
    // left to SDL.
    for (const SDL_Vertex& v : c)
        if (std::memcmp(&v.color, &c[0].color, sizeof v.color) != 0) return false;
    const SDL_Color tint = c[0].color;
    SDL_Vertex ordered[4];
    const bool upright = uprightOrder(c, ordered);
    if (!texture) {
        if (!upright) return false;
        // As SDL's software renderer places a rectangle: its corner and size cut to whole pixels.
        const SDL_FPoint& a = ordered[0].position;
        const SDL_FPoint& b = ordered[2].position;
        // For example x from 10.7 to 20.2 becomes a start of 10 and a width of 9. Very thin
        // rectangles stay one pixel wide.
        const SDL_Rect rect{int(a.x), int(a.y), std::max(int(b.x - a.x), 1), std::max(int(b.y - a.y), 1)};
        flushSdl();
        compositor_->fill(rect, {tint.r, tint.g, tint.b, tint.a});
        return true;
    }
    // A picture is given to the compositor with an alpha but no colour, so coloured tints go to
    // SDL.
    if (tint.r != 255 || tint.g != 255 || tint.b != 255) return false;
    pixman_image_t* pixels = sources_->find(texture);
    if (!pixels) return false;
    const double tw = pixman_image_get_width(pixels), th = pixman_image_get_height(pixels);
    // Source points in texture pixels, and the picture's part of the texture in whole pixels.
    double su[4], sv[4];
    for (int i = 0; i < 4; ++i) {
        su[i] = c[i].tex_coord.x * tw;
        sv[i] = c[i].tex_coord.y * th;
    }
    // The small allowance absorbs rounding in the texture coordinates: a left edge at 15.9995
    // counts as 16, and a right edge at 32.0004 as 32 and not 33. Without it a neighbouring column
    // of the texture could be let in.
    const double u0 = std::max(0.0, std::floor(std::min({su[0], su[1], su[2], su[3]}) + 1e-3));
    const double v0 = std::max(0.0, std::floor(std::min({sv[0], sv[1], sv[2], sv[3]}) + 1e-3));
    const double u1 = std::min(tw, std::ceil(std::max({su[0], su[1], su[2], su[3]}) - 1e-3));
    const double v1 = std::min(th, std::ceil(std::max({sv[0], sv[1], sv[2], sv[3]}) - 1e-3));
    if (!(u1 > u0 && v1 > v0)) return true;
    const SDL_Rect from{int(u0), int(v0), int(u1 - u0), int(v1 - v0)};
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &mode);
    const bool smooth = mode != SDL_ScaleModeNearest;

    // The canvas-to-texture map of the parallelogram from corners 0, 1 and 3 (or of the whole-pixel
    // rectangle SDL would copy to, when the quad is upright and shows the picture upright).
    double ox, oy, e1x, e1y, e2x, e2y, f0u, f0v, f1u, f1v, f2u, f2v;
    auto corner = [&](int i) { return SDL_FPoint{c[i].position.x, c[i].position.y}; };
    const SDL_FPoint p0 = corner(0), p1 = corner(1), p3 = corner(3), p2 = corner(2);
    // In a parallelogram the two diagonals have the same sum of end points. Other quads, on the
    // canvas or in the texture, cannot be mapped by one affine matrix.
    if (std::abs(p0.x + p2.x - p1.x - p3.x) > kSame * 10 || std::abs(p0.y + p2.y - p1.y - p3.y) > kSame * 10)
        return false;
    if (std::abs(su[0] + su[2] - su[1] - su[3]) > 1e-3 || std::abs(sv[0] + sv[2] - sv[1] - sv[3]) > 1e-3)
        return false;
    SDL_Rect area;
    const bool straight = upright && !turnedRectangle(c, 4);
    if (straight) {
        const SDL_FPoint& a = ordered[0].position;
        const SDL_FPoint& b = ordered[2].position;
        // Placed as SDL places a copy, but with its size rounded, so that a picture keeps its size in
        // pixels and is copied when it can be.
        area = {int(a.x), int(a.y), int(std::lround(b.x - a.x)), int(std::lround(b.y - a.y))};
        if (area.w <= 0 || area.h <= 0) return true;
        // The map sends the whole-pixel rectangle onto the source corners that sit at its corners.
        ox = area.x;
        oy = area.y;
        e1x = area.w;
        e1y = 0;
        e2x = 0;
        e2y = area.h;
        f0u = ordered[0].tex_coord.x * tw;
        f0v = ordered[0].tex_coord.y * th;
        f1u = ordered[1].tex_coord.x * tw - f0u;
        f1v = ordered[1].tex_coord.y * th - f0v;
        f2u = ordered[3].tex_coord.x * tw - f0u;
        f2v = ordered[3].tex_coord.y * th - f0v;
    } else {
        // A slanted or turned quad keeps its exact corners for the map; area is the whole-pixel
        // box around it.
        ox = p0.x;
        oy = p0.y;
        e1x = p1.x - p0.x;
        e1y = p1.y - p0.y;
        e2x = p3.x - p0.x;
        e2y = p3.y - p0.y;
        f0u = su[0];
        f0v = sv[0];
        f1u = su[1] - su[0];
        f1v = sv[1] - sv[0];
        f2u = su[3] - su[0];
        f2v = sv[3] - sv[0];
        const float x0 = std::min({p0.x, p1.x, p2.x, p3.x}), x1 = std::max({p0.x, p1.x, p2.x, p3.x});
        const float y0 = std::min({p0.y, p1.y, p2.y, p3.y}), y1 = std::max({p0.y, p1.y, p2.y, p3.y});
        area = {int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1) - std::floor(x0)),
                int(std::ceil(y1) - std::floor(y0))};
    }
    // The determinant is the parallelogram's signed area. Near zero the quad covers nothing and
    // the division below would blow up.
    const double det = e1x * e2y - e1y * e2x;
    if (!(std::abs(det) > 1e-9)) return true;
    // Canvas offset (dx, dy) from the origin to (a, b) along the edges, then to the source.
    const double i11 = e2y / det, i12 = -e2x / det, i21 = -e1y / det, i22 = e1x / det;
    // Example: a 100 by 50 picture shown 200 by 100 at (10, 20) has det 20000, i11 0.005 and i22
    // 0.01, so m11 and m22 are 0.5, tx is -5 and ty is -10. Canvas x 210 then maps to 0.5 * 210 -
    // 5 = 100, the picture's right edge.
    const double m11 = f1u * i11 + f2u * i21, m12 = f1u * i12 + f2u * i22;
    const double m21 = f1v * i11 + f2v * i21, m22 = f1v * i12 + f2v * i22;
    const double tx = f0u - m11 * ox - m12 * oy, ty = f0v - m21 * ox - m22 * oy;
    // Pixman's fixed-point numbers have 16 whole bits with the sign, so values from 32768 on would
    // overflow; larger ones are left to SDL.
    const double limit = 30000;
    if (!(std::abs(m11) < limit && std::abs(m12) < limit && std::abs(m21) < limit && std::abs(m22) < limit &&
          std::abs(tx) < limit && std::abs(ty) < limit))
        return false;
    pixman_transform_t toSource;
    pixman_transform_init_identity(&toSource);
    toSource.matrix[0][0] = pixman_double_to_fixed(m11);
    toSource.matrix[0][1] = pixman_double_to_fixed(m12);
    toSource.matrix[0][2] = pixman_double_to_fixed(tx);
    toSource.matrix[1][0] = pixman_double_to_fixed(m21);
    toSource.matrix[1][1] = pixman_double_to_fixed(m22);
    toSource.matrix[1][2] = pixman_double_to_fixed(ty);
    // What SDL queued earlier lies under this picture, so it has to reach the canvas first.
    flushSdl();
    compositor_->picture(pixels, from, toSource, area, tint.a, smooth);
    return true;
}

// The first gate of quad and triangles, in both walks. In the drawing walk it also turns away what
// is drawn into a stencil that needs no pixels or whose kept pixels will be used.
bool Painter::shows(const SDL_Vertex* v, int n) const {
    if (clipEmpty()) return false;
    // Within a stencil whose layers draw nothing.
    if (!noting_ && !open_.empty() && isEmpty(open_.back().region)) return false;
    // SDL works in whole pixels of int range; a node scaled or moved beyond all reason is not drawn.
    for (int i = 0; i < n; ++i)
        if (!(std::abs(v[i].position.x) < kFarthest && std::abs(v[i].position.y) < kFarthest)) return false;
    const auto [x0, y0, x1, y1] = extentOf(v, n);
    const SDL_Rect& c = clip();
    // A shape that merely touches the clip's edge is not shown.
    return x1 > float(c.x) && x0 < float(c.x + c.w) && y1 > float(c.y) && y0 < float(c.y + c.h);
}

// Draws the shape in opaque white without its texture, so the shape's outline alone decides
// coverage, whatever its picture's alpha. solid_ is scratch space, shared with sdlQuad and
// sdlTriangles.
void Painter::solid(const SDL_Vertex* v, int n, const int* indices, int indexCount) {
    solid_.assign(v, v + n);
    for (SDL_Vertex& s : solid_)
        s.color = {255, 255, 255, 255};
    throughDamage(reach(v, n),
                  [&] { SDL_RenderGeometry(renderer_, nullptr, solid_.data(), n, indices, indexCount); });
}

void Painter::quad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // The order counts: in the noting walk noted stops the call before anything is drawn, and
    // coverage comes ahead of the compositor, which would draw the picture.
    if (!shows(corners, 4) || noted(texture, corners, 4, 0)) return;
    if (coverage_) return solid(corners, 4, kIndices, 6);
    if (compositor_ && depth_ == 0 && composite(texture, corners)) return;
    throughDamage(reach(corners, 4), [&] { sdlQuad(texture, corners); });
}

void Painter::sdlQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // Given as a quad from its top-left corner clockwise, an upright rectangle is drawn by SDL as a plain
    // copy of the picture (which cannot turn it), and a turned picture can be copied turned: both many
    // times faster than triangles.
    SDL_Vertex ordered[4];
    const bool quarterTurned = texture && turnedRectangle(corners, 4);
    // A quarter-turned picture also sits on an upright rectangle, but SDL's plain copy would show
    // it unturned, so it is kept out of this path.
    if (!quarterTurned && uprightOrder(corners, ordered)) {
        SDL_RenderGeometry(renderer_, texture, ordered, 4, kIndices, 6);
        return;
    }
    if (texture && copyTurned(texture, corners)) return;
    // Reached when the turned copy was refused, for instance for corners of different colours. A
    // fan of four triangles keeps SDL from taking the rectangle for a plain copy.
    if (quarterTurned) {
        solid_.clear();
        asFan(corners, 4, solid_);
        SDL_RenderGeometry(renderer_, texture, solid_.data(), static_cast<int>(solid_.size()), nullptr, 0);
        return;
    }
    SDL_RenderGeometry(renderer_, texture, corners, 4, kIndices, 6);
}

// Draws a turned or mirrored picture as one rotated copy. False, before anything is queued, means
// the quad is not such a copy: colours differ, the source is not whole pixels, or the shape is
// slanted or under a pixel in size.
bool Painter::copyTurned(SDL_Texture* texture, const SDL_Vertex (&c)[4]) {
    for (const SDL_Vertex& v : c)
        if (std::memcmp(&v.color, &c[0].color, sizeof v.color) != 0) return false;
    // The corners by their place in the picture: least and most u and v.
    int tl = 0;
    // The picture's top-left corner has the least u + v.
    for (int i = 1; i < 4; ++i)
        if (c[i].tex_coord.x + c[i].tex_coord.y < c[tl].tex_coord.x + c[tl].tex_coord.y) tl = i;
    int tr = -1, bl = -1;
    for (int i = 0; i < 4; ++i) {
        const bool sameU = std::abs(c[i].tex_coord.x - c[tl].tex_coord.x) < 1e-6f;
        const bool sameV = std::abs(c[i].tex_coord.y - c[tl].tex_coord.y) < 1e-6f;
        // From the top left, the top right shares v and the bottom left shares u. If either is
        // missing, the texture part is not an upright rectangle and no copy can show it.
        if (sameV && !sameU) tr = i;
        if (sameU && !sameV) bl = i;
    }
    if (tr < 0 || bl < 0) return false;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const float u0 = c[tl].tex_coord.x * float(w), u1 = c[tr].tex_coord.x * float(w);
    const float v0 = c[tl].tex_coord.y * float(h), v1 = c[bl].tex_coord.y * float(h);
    // SDL takes the source as a rectangle of integers, so part pixels would be lost.
    auto whole = [](float f) { return std::abs(f - std::round(f)) < 1e-3f; };
    if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1)) return false;
    // The picture's axes on the canvas: a copy turns and mirrors, but cannot slant.
    const SDL_FPoint o = c[tl].position;
    const SDL_FPoint e1{c[tr].position.x - o.x, c[tr].position.y - o.y};
    const SDL_FPoint e2{c[bl].position.x - o.x, c[bl].position.y - o.y};
    const float width = std::hypot(e1.x, e1.y), height = std::hypot(e2.x, e2.y);
    // The dot product over the two lengths is the cosine of the angle between the sides; above
    // 0.001 they are not square to each other.
    if (width < 1 || height < 1 || std::abs(e1.x * e2.x + e1.y * e2.y) > 1e-3f * width * height) return false;
    const bool mirrored = e1.x * e2.y - e1.y * e2.x < 0;
    // SDL flips the picture before it turns it. In a mirrored picture the top edge runs the other
    // way, so the angle is that of its opposite: with the top right 10 to the left of the top
    // left, the angle is 0 and the flip does the rest.
    const double angle = mirrored ? std::atan2(-e1.y, -e1.x) : std::atan2(e1.y, e1.x);
    const SDL_Rect source{int(std::lround(u0)), int(std::lround(v0)), int(std::lround(u1 - u0)),
                          int(std::lround(v1 - v0))};
    // SDL turns a copy about the middle of its place, so place is the unturned rectangle with the
    // same centre. With o at (20, 0), e1 (0, 40) and e2 (-20, 0), the centre is (10, 20), the
    // place is 40 by 20 at (-10, 10), and the angle is 90 degrees.
    const SDL_FRect place{o.x + (e1.x + e2.x) / 2 - width / 2, o.y + (e1.y + e2.y) / 2 - height / 2, width,
                          height};
    const SDL_Color tint = c[0].color;
    // A copy has no vertex colours, so the tint goes through the texture's own modulation.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer_, texture, &source, &place, angle * 180 / std::numbers::pi, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    // The tint is taken when the copy is queued.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// Draws separate triangles, three vertices each; they go through SDL even when there is a
// compositor. The additive flag is part of the noted kind, so switching it counts as a change.
void Painter::triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, bool additive) {
    if (count < 3 || !shows(vertices, count) || noted(texture, vertices, count, additive ? 2 : 1)) return;
    if (coverage_) return solid(vertices, count, nullptr, 0);
    throughDamage(reach(vertices, count), [&] { sdlTriangles(texture, vertices, count, additive); });
}

void Painter::sdlTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, bool additive) {
    bool turned = false;
    // Looks at the vertices in sixes, as two triangles to a quad. While none is a quarter-turned
    // rectangle the caller's array is used as it is, without a copy.
    for (int i = 0; texture && i + 6 <= count && !turned; i += 6)
        turned = turnedRectangle(vertices + i, 6);
    if (turned) {
        solid_.clear();
        int i = 0;
        // A turned six becomes a fan of 12 vertices and other sixes are copied unchanged, in their
        // order, so that overlaps still blend the same way. Vertices left over after the last six
        // follow at the end.
        for (; i + 6 <= count; i += 6) {
            if (turnedRectangle(vertices + i, 6))
                asFan(vertices + i, 6, solid_);
            else
                solid_.insert(solid_.end(), vertices + i, vertices + i + 6);
        }
        solid_.insert(solid_.end(), vertices + i, vertices + count);
        vertices = solid_.data();
        count = static_cast<int>(solid_.size());
    }
    if (!additive) {
        SDL_RenderGeometry(renderer_, texture, vertices, count, nullptr, 0);
        return;
    }
    // The blend mode is taken when the drawing is queued.
    SDL_BlendMode before = SDL_BLENDMODE_BLEND;
    // SDL blends textured geometry by the texture's mode and plain geometry by the renderer's, so
    // the one that applies is changed and then put back for later drawings.
    if (texture) {
        SDL_GetTextureBlendMode(texture, &before);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    }
    SDL_RenderGeometry(renderer_, texture, vertices, count, nullptr, 0);
    if (texture)
        SDL_SetTextureBlendMode(texture, before);
    else
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// A clip can only shrink the one it lies in. An empty result is pushed as well, so that each push
// still has its pop; until then shows refuses to draw.
void Painter::pushClip(const SDL_Rect& rect) {
    SDL_Rect cut;
    intersect(clip(), rect, cut);
    clips_.push_back(cut);
    applyClip();
}

void Painter::popClip() {
    // The first entry is the whole canvas and stays, so clip() has something to return even after
    // a pop too many.
    if (clips_.size() > 1) clips_.pop_back();
    applyClip();
}

void Painter::applyClip() {
    // The noting walk must leave the renderer's state alone. An empty clip need not be set, as
    // nothing is drawn under it.
    if (noting_ || clipEmpty()) return;
    if (compositor_) compositor_->setClip(clip());
    const SDL_Rect sdl = sdlClip();
    SDL_RenderSetClipRect(renderer_, &sdl);
}

// Within a layer SDL is held to the stencil's region as well, since only that part of the layer
// was cleared and will be read back.
SDL_Rect Painter::sdlClip() const {
    return depth_ == 0 || open_.empty() ? clip() : cut(clip(), open_.back().region);
}

// The box around the damage in rect. It may take in undamaged pixels: damage in two opposite
// corners gives back the whole rectangle.
SDL_Rect Painter::damagedPart(const SDL_Rect& rect) const {
    if (damage_.wholeCanvas() || isEmpty(rect)) return rect;
    pixman_region32_t part;
    pixman_region32_init_rect(&part, rect.x, rect.y, static_cast<unsigned>(rect.w),
                              static_cast<unsigned>(rect.h));
    pixman_region32_intersect(&part, &part, const_cast<pixman_region32_t*>(&damage_.damage()));
    const pixman_box32_t box = *pixman_region32_extents(&part);
    pixman_region32_fini(&part);
    return {box.x1, box.y1, std::max(0, box.x2 - box.x1), std::max(0, box.y2 - box.y1)};
}

// Depth 0 is the canvas, whose target is null when the painter has a canvas surface; the layer at
// depth n is layers_[n - 1].
SDL_Texture* Painter::target(std::size_t depth) const {
    return depth == 0 ? canvasTarget_ : layers_[depth - 1];
}

// Queued drawing belongs to the old target, so both queues are emptied before the switch. sdlClip
// reads depth_ and open_, so callers update those first.
void Painter::useTarget(std::size_t depth) {
    if (compositor_) compositor_->flush();
    flushSdl();
    SDL_SetRenderTarget(renderer_, target(depth));
    // A new target comes with no clip of its own.
    if (clipEmpty()) return;
    const SDL_Rect sdl = sdlClip();
    SDL_RenderSetClipRect(renderer_, &sdl);
}

// Opens a stencil's content layer. beginMaskLayer follows for the mask, then composeLayers closes
// both. On false nothing was opened, and there is nothing to close.
bool Painter::beginLayer(const Node* key) {
    if (depth_ >= kMaxLayers) {
        if (!tooDeepReported_) log("renderer: stencils nested too deep; the innermost are not drawn");
        tooDeepReported_ = true;
        return false;
    }
    const std::size_t at = damage_.nodesPassed();
    if (noting_) {
        stencils_.push_back({key, at, {0, 0, 0, 0}, {0, 0, 0, 0}, 0x6a09e667f3bcc908ull});
        open_.push_back({stencils_.size() - 1});
        ++depth_;
        return true;
    }
    // The stencil's note: the next one begun at this point of the walk with this key (those before it
    // belong to nodes this walk passed without drawing).
    OpenStencil open;
    while (nextStencil_ < stencils_.size() && stencils_[nextStencil_].at < at)
        ++nextStencil_;
    for (std::size_t i = nextStencil_; i < stencils_.size() && stencils_[i].at == at; ++i)
        if (stencils_[i].key == key) {
            open.note = i;
            nextStencil_ = i + 1;
            break;
        }
    // The smallest part of the canvas worth drawing: the clip, cut to where the content was noted
    // and, unless inverted, to the mask. An inverted stencil shows content where the mask drew
    // nothing, so its mask cannot limit the region.
    SDL_Rect need = clip();
    if (open.note != kNoStencil && !isEmpty(need)) {
        const StencilNote& note = stencils_[open.note];
        need = cut(need, note.inverted ? note.content : cut(note.content, note.mask));
    }
    // The outermost stencil is cut to the damage; a nested one to the region of the stencil around
    // it, which has been cut already.
    need = open_.empty() ? damagedPart(need) : cut(need, open_.back().region);
    if (open.note != kNoStencil && !isEmpty(need)) {
        auto kept = composed_.find(stencils_[open.note].fingerprint);
        if (kept != composed_.end() && holds(kept->second.region, need)) {
            // The finished pixels from an earlier frame cover what is needed. The empty region
            // makes shows skip the stencil's drawing, and out remembers where composeLayers has to
            // draw the kept pixels.
            open.kept = &kept->second;
            open.out = need;
            need = {0, 0, 0, 0};
        }
    }
    open.region = need;
    // No layer texture is needed, yet depth and open stencil still count, so the calls that close
    // the stencil stay paired.
    if (isEmpty(need)) {
        open_.push_back(open);
        ++depth_;
        return true;
    }
    // This first call only makes sure the texture exists, so a failure returns before any state
    // changes. The second call clears the layer, once it is the render target.
    if (!openLayer(depth_ + 1, need)) return false;
    open_.push_back(open);
    ++depth_;
    useTarget(depth_);
    return openLayer(depth_, need);
}

// Layer textures are made on first use, as large as the canvas, and reused until the painter goes.
// Called with the current depth, it clears the region too, for which that layer must already be
// the target.
bool Painter::openLayer(std::size_t depth, const SDL_Rect& region) {
    if (depth > layers_.size()) {
        SDL_Texture* layer =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!layer) {
            log("renderer: cannot make a drawing layer (", SDL_GetError(), "); clipped children not drawn");
            return false;
        }
        layers_.push_back(layer);
    }
    if (depth != depth_) return true;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    // Without blending the transparent fill replaces what an earlier stencil left in the layer;
    // blended, it would change nothing.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &region);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    sdlQueued_ = true;
    return true;
}

// Opens the layer above the content layer; drawings from here on count as the stencil's mask. It
// shares the region chosen by beginLayer, so that both layers can be compared pixel by pixel.
bool Painter::beginMaskLayer() {
    if (depth_ >= kMaxLayers) {
        if (!tooDeepReported_) log("renderer: stencils nested too deep; the innermost are not drawn");
        tooDeepReported_ = true;
        return false;
    }
    if (!open_.empty()) open_.back().masking = true;
    if (noting_ || open_.empty() || isEmpty(open_.back().region)) {
        ++depth_;
        return true;
    }
    const SDL_Rect region = open_.back().region;
    if (!openLayer(depth_ + 1, region)) return false;
    ++depth_;
    useTarget(depth_);
    return openLayer(depth_, region);
}

// Gives up the top layer and its stencil without composing them. Read drew before the stencil is
// popped: it tells whether the render target was switched and has to be switched back.
void Painter::dropLayer() {
    if (depth_ == 0) return;
    --depth_;
    const bool drew = !open_.empty() && !isEmpty(open_.back().region);
    if (!open_.empty()) open_.pop_back();
    if (noting_) return;
    if (drew)
        useTarget(depth_);
    else
        applyClip();
}

// Reads from the current render target into tightly packed rows, region.w pixels each. False means
// SDL could not read.
bool Painter::readRegion(const SDL_Rect& region, std::vector<std::uint32_t>& into) {
    into.resize(static_cast<std::size_t>(region.w) * static_cast<std::size_t>(region.h));
    return SDL_RenderReadPixels(renderer_, &region, SDL_PIXELFORMAT_ARGB8888, into.data(), region.w * 4) == 0;
}

// Closes a stencil's mask and content layers and draws the content the mask lets through into the
// target below. In the noting walk it only completes the stencil's note.
void Painter::composeLayers(bool inverted, double alphaThreshold) {
    if (depth_ < 2 || open_.empty()) return;
    const OpenStencil top = open_.back();
    open_.pop_back();
    if (noting_) {
        depth_ -= 2;
        // What the layers let through lies within what their content drew, noted already.
        StencilNote& note = stencils_[top.note];
        note.inverted = inverted;
        std::uint64_t threshold = 0;
        // The threshold enters the fingerprint by its bits, so the slightest change makes older
        // kept pixels unusable.
        std::memcpy(&threshold, &alphaThreshold, sizeof threshold);
        const std::uint64_t how[2] = {inverted ? 1u : 2u, threshold};
        note.fingerprint = FrameDamage::mixed(note.fingerprint, how, sizeof how);
        // How the stencil cuts counts for damage where it shows its content: as the node it cuts when
        // outside any drawer, else as part of the drawer's node.
        if (nodeDepth_ == 0) damage_.noteNode(note.key);
        // With at, this gives the span of nodes that stencilsCloseBefore tests.
        note.end = damage_.nodesPassed();
        const SDL_Rect shown = cut(note.content, clip());
        if (!isEmpty(shown)) damage_.note(shown, how, sizeof how);
        return;
    }
    // Matches the noteNode of the noting walk, so that the count of nodes passed stays in step.
    // The answer is not needed here, as drawing is cut to the damage anyway.
    if (nodeDepth_ == 0) nextTopNodeDamaged();
    if (isEmpty(top.region)) {
        depth_ -= 2;
        applyClip();
        if (top.kept) drawComposed(top.out, top.kept->region, top.kept->pixels.data());
        return;
    }
    const SDL_Rect region = top.region;
    // The mask is the topmost layer and so the current target; it is read first, then the content
    // below it. A failed read still steps back through both targets before returning.
    bool read = readRegion(region, maskPixels_);
    --depth_;
    useTarget(depth_);
    read = read && readRegion(region, contentPixels_);
    --depth_;
    useTarget(depth_);
    if (!read) return;
    // Alpha strictly above the threshold lets a pixel through; at 1 the stencil was drawn solid.
    const std::uint32_t least =
        alphaThreshold >= 1 ? 1
                            : static_cast<std::uint32_t>(std::floor(std::max(0.0, alphaThreshold) * 255)) + 1;
    for (std::size_t i = 0; i < contentPixels_.size(); ++i) {
        const bool through = (maskPixels_[i] >> 24) >= least;
        std::uint32_t& p = contentPixels_[i];
        // A plain stencil drops pixels the mask does not let through, an inverted one those it
        // does.
        if (through == inverted) {
            p = 0;
            continue;
        }
        // Layers hold colours multiplied by their alpha; the canvas blends plain ones.
        const std::uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        // Divides by alpha with rounding: a stored 64 at alpha 128 becomes (16320 + 64) / 128 =
        // 128. Alpha 0 and 255 were passed over above, as the first cannot be divided by and the
        // second changes nothing.
        auto plain = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        p = (a << 24) | (plain((p >> 16) & 0xff) << 16) | (plain((p >> 8) & 0xff) << 8) | plain(p & 0xff);
    }
    // Kept only when every pixel of it was drawn: nodes outside the damage were passed over.
    const pixman_box32_t box{region.x, region.y, region.x + region.w, region.y + region.h};
    const bool whole = damage_.wholeCanvas() ||
                       pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(&damage_.damage()),
                                                          &box) == PIXMAN_REGION_IN;
    if (top.note == kNoStencil || !whole) return drawComposed(region, region, contentPixels_.data());
    Composed& kept = composed_[stencils_[top.note].fingerprint];
    kept.region = region;
    // The swap hands the old buffer back for reuse, so from here the pixels must be read from
    // kept, not from contentPixels_.
    kept.pixels.swap(contentPixels_);
    drawComposed(region, region, kept.pixels.data());
}

// Draws the part out of a composed picture whose pixels cover region; out must lie within region,
// or the reads would leave the buffer.
void Painter::drawComposed(const SDL_Rect& out, const SDL_Rect& region, const std::uint32_t* pixels) {
    if (isEmpty(out)) return;
    if (!composite_) {
        composite_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       width_, height_);
        if (!composite_) return;
        SDL_SetTextureBlendMode(composite_, SDL_BLENDMODE_BLEND);
    }
    // What SDL queued from the texture is drawn before the texture changes.
    flushSdl();
    // With region at (100, 50) and 40 wide, an out at (110, 52) starts at pixel 2 * 40 + 10 = 90.
    const std::uint32_t* first =
        pixels + static_cast<std::ptrdiff_t>(out.y - region.y) * region.w + (out.x - region.x);
    SDL_UpdateTexture(composite_, &out, first, region.w * 4);
    // The picture sits in the texture at its canvas position, so source and place are the same
    // rectangle.
    throughDamage(out, [&] { SDL_RenderCopy(renderer_, composite_, &out, &out); });
}

// Lays a text out once and keeps the result under a key of all its inputs. The returned reference
// points into labels_, so it must not be held past endFrame, which drops labels long unused.
const TextLayoutResult& Painter::placeholderLabel(const std::string& text, const Font& font, float width,
                                                  float height, bool centred) {
    std::string key = centred ? "c" : "t";
    key.append(font.path());
    // The zero characters keep neighbouring parts apart, so that a path ending in a digit cannot
    // run into the point size.
    key.append(1, '\0').append(std::to_string(font.pointSize())).append(1, '\0');
    // Sizes enter the key rounded: widths 100.2 and 100.4 share the layout made for whichever came
    // first.
    key.append(std::to_string(std::lround(width))).append(1, 'x').append(std::to_string(std::lround(height)));
    key.append(1, '\0').append(text);
    auto it = labels_.find(key);
    if (it == labels_.end()) {
        TextLayoutOptions options;
        options.boxWidth = width;
        options.boxHeight = height;
        options.alignH = centred ? TextAlignH::Center : TextAlignH::Left;
        options.alignV = centred ? TextAlignV::Center : TextAlignV::Top;
        it = labels_.emplace(std::move(key), Label{TextLayout::layout(text, font, options)}).first;
    }
    // Marked on a hit as well as when made, so a label in steady use is not swept.
    it->second.lastUsed = frame_;
    return it->second.layout;
}

}  // namespace engine
