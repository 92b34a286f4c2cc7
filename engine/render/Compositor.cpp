/*
 * Queues fills and pictures and blends them onto a canvas with pixman when flushed. PixelSources
 * keeps a premultiplied copy of each added texture's pixels, which picture calls name as their
 * source. Each queued operation carries the clip in force when it was added, while the damage
 * region applies to the whole queue, so changing the damage flushes first. A flush paints a
 * pending clear, then the operations in order, and shares large work among threads by bands of
 * rows. Destroying the compositor drops what is still queued without drawing it.
 */
#include "engine/render/Compositor.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Pixman blends premultiplied colours, while the surfaces added hold plain ones. Each channel is
// scaled by alpha on 8 bits: 200 at alpha 128 becomes 100. The two early returns give what the sum
// would for opaque and fully transparent pixels.
std::uint32_t premultiplied(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (times((p >> 16) & 0xff) << 16) | (times((p >> 8) & 0xff) << 8) | times(p & 0xff);
}

// Rounds on 8 bits first and then widens by 257, which repeats the byte: 128 becomes 0x8080 and
// 255 becomes 0xffff. A later shift by 8 therefore gets the 8-bit value back exactly.
pixman_color_t premultipliedColor(Color4B c) {
    auto channel = [&](std::uint8_t v) {
        return static_cast<std::uint16_t>((unsigned(v) * c.a + 127) / 255 * 257);
    };
    return {channel(c.r), channel(c.g), channel(c.b), static_cast<std::uint16_t>(c.a * 257)};
}

// `top` laid over the opaque `bottom`, both premultiplied, rounded on 8 bits as pixman blends a fill, so
// the one blend gives the pixels that blending `top` onto the canvas would.
pixman_color_t over(pixman_color_t top, pixman_color_t bottom) {
    const unsigned keep = 255 - (top.alpha >> 8);
    auto channel = [keep](std::uint16_t t, std::uint16_t b) {
        // This and the next line divide by 255 with rounding, without a division: 200 kept at 127
        // gives 25528, then (99 + 25528) >> 8 = 100, as 25400 / 255 is 99.6.
        const unsigned x = (b >> 8) * keep + 0x80;
        const unsigned kept = ((x >> 8) + x) >> 8;
        return static_cast<std::uint16_t>(std::min(255u, (t >> 8) + kept) * 257);
    };
    return {channel(top.red, bottom.red), channel(top.green, bottom.green), channel(top.blue, bottom.blue),
            0xffff};
}

}  // namespace

// Releases the map's own references; an operation still queued holds another, so its picture
// outlives this.
PixelSources::~PixelSources() {
    for (auto& [texture, image] : images_)
        pixman_image_unref(image);
}

void PixelSources::add(SDL_Texture* texture, const SDL_Surface& argb) {
    if (!texture || argb.w <= 0 || argb.h <= 0) return;
    // With no memory passed in, pixman allocates the pixels and frees them with the last
    // reference. Its row length may differ from the surface's, so the rows are copied one by one.
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, argb.w, argb.h, nullptr, 0);
    if (!image) return;
    auto* to = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(image));
    const int toStride = pixman_image_get_stride(image);
    for (int y = 0; y < argb.h; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb.pixels) + std::ptrdiff_t(y) * argb.pitch);
        auto* row = reinterpret_cast<std::uint32_t*>(to + std::ptrdiff_t(y) * toStride);
        for (int x = 0; x < argb.w; ++x)
            row[x] = premultiplied(from[x]);
    }
    // An older copy goes first, since emplace would leave an existing entry in place. It is still
    // there if making the new image failed above.
    remove(texture);
    images_.emplace(texture, image);
}

void PixelSources::remove(SDL_Texture* texture) {
    auto it = images_.find(texture);
    if (it == images_.end()) return;
    pixman_image_unref(it->second);
    images_.erase(it);
}

pixman_image_t* PixelSources::find(SDL_Texture* texture) const {
    auto it = images_.find(texture);
    return it == images_.end() ? nullptr : it->second;
}

// The canvas image wraps the surface's own pixels, so drawing lands there directly and the surface
// must outlive this. The thread count stays within 1 to 4, also where the system reports 0 for
// unknown.
Compositor::Compositor(SDL_Surface& canvas)
    : canvas_(pixman_image_create_bits(PIXMAN_a8r8g8b8, canvas.w, canvas.h,
                                       static_cast<std::uint32_t*>(canvas.pixels), canvas.pitch)),
      width_(canvas.w),
      height_(canvas.h),
      threads_(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) {
    pixman_region32_init(&damage_);
    clipW_ = width_;
    clipH_ = height_;
}

Compositor::~Compositor() {
    for (const Op& op : ops_)
        if (op.source) pixman_image_unref(op.source);
    pixman_region32_fini(&damage_);
    if (canvas_) pixman_image_unref(canvas_);
}

void Compositor::setClip(const SDL_Rect& clip) {
    clipX_ = clip.x;
    clipY_ = clip.y;
    // A negative size becomes an empty clip, because the size is later cast to unsigned for
    // pixman.
    clipW_ = std::max(0, clip.w);
    clipH_ = std::max(0, clip.h);
}

void Compositor::setDamage(const pixman_region32_t* damage) {
    // What is queued belongs to the old damage, so it is drawn before the region changes.
    flush();
    // No region means the whole canvas is drawn; a region that is given but empty means nothing
    // is.
    damaged_ = damage != nullptr;
    if (damage)
        pixman_region32_copy(&damage_, damage);
    else
        pixman_region32_clear(&damage_);
}

void Compositor::clear() {
    if (!canvas_) return;
    // Draws what was queued before the clear and leaves the queue empty, which is what lets a
    // following fill be folded into the clear colour.
    flush();
    clearPending_ = true;
    clearColor_ = {0, 0, 0, 0xffff};
}

void Compositor::paintClear() {
    clearPending_ = false;
    // The clear follows the damage but not the clip set by setClip.
    pixman_image_set_clip_region32(canvas_, nullptr);
    if (damaged_) {
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&damage_, &count);
        // SRC replaces the pixels, where OVER would blend with the old frame.
        pixman_image_fill_boxes(PIXMAN_OP_SRC, canvas_, &clearColor_, count, boxes);
    } else {
        const pixman_box32_t all{0, 0, width_, height_};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, canvas_, &clearColor_, 1, &all);
    }
}

bool Compositor::coversClearedArea(const SDL_Rect& rect) const {
    pixman_box32_t area{0, 0, width_, height_};
    // The damage's bounding box stands for all its rectangles: a fill that covers the box covers
    // each of them.
    if (damaged_) area = *pixman_region32_extents(&damage_);
    auto covers = [&](int x, int y, int w, int h) {
        return x <= area.x1 && y <= area.y1 && x + w >= area.x2 && y + h >= area.y2;
    };
    // The clip must cover the area as well, or the folded fill would colour pixels that the clip
    // keeps it from.
    return covers(rect.x, rect.y, rect.w, rect.h) && covers(clipX_, clipY_, clipW_, clipH_);
}

void Compositor::fill(const SDL_Rect& rect, Color4B color) {
    if (!canvas_ || color.a == 0 || rect.w <= 0 || rect.h <= 0) return;
    // A fill over all that is about to be cleared, before anything else is drawn there, is laid over the
    // clear colour here: the clear then paints the blend, and the pixels are not blended a second time.
    if (clearPending_ && ops_.empty() && coversClearedArea(rect)) {
        // White at alpha 128 over the black clear gives grey 128. The queue stays empty, so a
        // further covering fill can be folded in the same way.
        clearColor_ = over(premultipliedColor(color), clearColor_);
        return;
    }
    // The source stays null, which is how draw tells a fill from a picture.
    Op op{};
    op.color = premultipliedColor(color);
    op.x = rect.x, op.y = rect.y, op.w = rect.w, op.h = rect.h;
    op.clipX = clipX_, op.clipY = clipY_, op.clipW = clipW_, op.clipH = clipH_;
    ops_.push_back(op);
    queuedPixels_ += blendedPixels(op);
}

void Compositor::picture(pixman_image_t* source, const SDL_Rect& from, const pixman_transform_t& toSource,
                         const SDL_Rect& area, std::uint8_t alpha, bool smooth) {
    if (!canvas_ || !source || alpha == 0 || area.w <= 0 || area.h <= 0 || from.w <= 0 || from.h <= 0) return;
    Op op{};
    // The operation takes its own reference, so the texture may be removed or replaced in
    // PixelSources before the flush.
    op.source = pixman_image_ref(source);
    op.x = area.x, op.y = area.y, op.w = area.w, op.h = area.h;
    op.fromX = from.x, op.fromY = from.y, op.fromW = from.w, op.fromH = from.h;
    op.toSource = toSource;
    op.alpha = alpha;
    op.smooth = smooth;
    op.clipX = clipX_, op.clipY = clipY_, op.clipW = clipW_, op.clipH = clipH_;
    ops_.push_back(op);
    queuedPixels_ += blendedPixels(op);
}

// Estimates an operation's work, just to decide whether threads pay off. It counts the overlap of
// the operation, its clip and the damage's bounding box, so scattered damage is overcounted. A 100
// x 100 fill at 0, 0 under a clip that starts at x 50 counts 5000 when the canvas and damage cut
// nothing more.
std::int64_t Compositor::blendedPixels(const Op& op) const {
    pixman_box32_t area{0, 0, width_, height_};
    if (damaged_) area = *pixman_region32_extents(&damage_);
    const int x0 = std::max({op.x, op.clipX, area.x1}), y0 = std::max({op.y, op.clipY, area.y1});
    const int x1 = std::min({op.x + op.w, op.clipX + op.clipW, area.x2});
    const int y1 = std::min({op.y + op.h, op.clipY + op.clipH, area.y2});
    return x1 > x0 && y1 > y0 ? std::int64_t(x1 - x0) * (y1 - y0) : 0;
}

void Compositor::flush() {
    if (!canvas_) return;
    // The clear comes first because clear() emptied the queue, so whatever is queued now was added
    // after it.
    if (clearPending_) paintClear();
    if (ops_.empty()) return;
    int top = 0, bottom = height_;
    if (damaged_) {
        const pixman_box32_t* extents = pixman_region32_extents(&damage_);
        top = std::max(0, extents->y1);
        bottom = std::min(height_, extents->y2);
    }
    const int bands = queuedPixels_ >= kSharedFrom ? int(threads_) : 1;
    // Little work, or fewer than two rows per band, is drawn on this thread alone.
    if (bands <= 1 || bottom - top < 2 * bands) {
        run(canvas_, top, bottom);
    } else {
        std::vector<std::thread> helpers;
        // Rounded up so that the bands reach the bottom: 100 rows in 3 bands split as 34, 34 and
        // 32. Nine rows in 4 bands leave the last one empty, which run skips.
        const int rows = (bottom - top + bands - 1) / bands;
        auto* bits = pixman_image_get_data(canvas_);
        const int stride = pixman_image_get_stride(canvas_);
        for (int band = 1; band < bands; ++band)
            helpers.emplace_back([this, bits, stride, from = top + band * rows,
                                  to = std::min(bottom, top + (band + 1) * rows)] {
                // Each helper wraps the same pixels in an image of its own, since the clip region
                // is set on the image. The bands share no row, so no two threads write the same
                // pixel.
                pixman_image_t* dest =
                    pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, bits, stride);
                if (!dest) return;
                run(dest, from, to);
                pixman_image_unref(dest);
            });
        run(canvas_, top, std::min(bottom, top + rows));
        // The helpers read the queue and its sources, so all must be done before those are
        // released below.
        for (std::thread& helper : helpers)
            helper.join();
    }
    for (const Op& op : ops_)
        if (op.source) pixman_image_unref(op.source);
    ops_.clear();
    queuedPixels_ = 0;
}

// Goes through the whole queue in order, cut to the rows from `top` up to but not including
// `bottom`. Every band does so, which keeps the stacking order right within each one.
void Compositor::run(pixman_image_t* dest, int top, int bottom) const {
    if (bottom <= top) return;
    pixman_region32_t region;
    pixman_region32_init(&region);
    bool first = true;
    int x = 0, y = 0, w = 0, h = 0;
    for (const Op& op : ops_) {
        // Neighbouring operations with the same clip share one region. `first` forces it to be
        // built even when the first clip equals the zeros that the variables start with.
        if (first || op.clipX != x || op.clipY != y || op.clipW != w || op.clipH != h) {
            first = false;
            x = op.clipX, y = op.clipY, w = op.clipW, h = op.clipH;
            const int y0 = std::max(y, top), y1 = std::min(y + h, bottom);
            // A region may own memory, so the old one is released before the new one is set up.
            pixman_region32_fini(&region);
            pixman_region32_init_rect(&region, x, y0, static_cast<unsigned>(w),
                                      static_cast<unsigned>(std::max(0, y1 - y0)));
            if (damaged_)
                pixman_region32_intersect(&region, &region, const_cast<pixman_region32_t*>(&damage_));
            pixman_image_set_clip_region32(dest, &region);
        }
        if (pixman_region32_not_empty(&region)) draw(dest, op);
    }
    pixman_image_set_clip_region32(dest, nullptr);
    pixman_region32_fini(&region);
}

void Compositor::draw(pixman_image_t* dest, const Op& op) {
    if (!op.source) {
        const pixman_box32_t box{op.x, op.y, op.x + op.w, op.y + op.h};
        pixman_image_fill_boxes(PIXMAN_OP_OVER, dest, &op.color, 1, &box);
        return;
    }
    // A view of only the picture's part of its texture, so that neither sampling nor the edges of a
    // turned picture reach its neighbours on a sheet.
    const int stride = pixman_image_get_stride(op.source);
    auto* bits = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(op.source)) +
                 std::ptrdiff_t(op.fromY) * stride + std::ptrdiff_t(op.fromX) * 4;
    pixman_image_t* part = pixman_image_create_bits(PIXMAN_a8r8g8b8, op.fromW, op.fromH,
                                                    reinterpret_cast<std::uint32_t*>(bits), stride);
    if (!part) return;
    // A picture shown at its size on whole pixels is copied: pixman's quickest paths take no transform.
    const pixman_transform_t& toSource = op.toSource;
    const pixman_fixed_t one = pixman_fixed_1;
    // True when the matrix neither scales nor turns and its offset is whole pixels.
    const bool copied = toSource.matrix[0][0] == one && toSource.matrix[1][1] == one &&
                        toSource.matrix[0][1] == 0 && toSource.matrix[1][0] == 0 &&
                        pixman_fixed_frac(toSource.matrix[0][2]) == 0 &&
                        pixman_fixed_frac(toSource.matrix[1][2]) == 0;
    int sourceX = op.x, sourceY = op.y;
    if (copied) {
        // The offset leads from canvas to texture, and the view starts at fromX: drawing at 100
        // with offset -90 and fromX 8 starts at column 2 of the view.
        sourceX += pixman_fixed_to_int(toSource.matrix[0][2]) - op.fromX;
        sourceY += pixman_fixed_to_int(toSource.matrix[1][2]) - op.fromY;
    } else {
        pixman_transform_t shift, t;
        pixman_transform_init_translate(&shift, pixman_int_to_fixed(-op.fromX),
                                        pixman_int_to_fixed(-op.fromY));
        // The right-hand matrix applies first: a canvas point goes to the texture, then to the
        // view's own origin.
        pixman_transform_multiply(&t, &shift, &toSource);
        // Set on this call's view and not on the source, which other bands may be reading at the
        // same time. Samples outside the view are transparent, as no repeat is set.
        pixman_image_set_transform(part, &t);
        pixman_image_set_filter(part, op.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    }
    pixman_image_t* mask = nullptr;
    // A solid mask scales the whole picture's alpha; at 255 it would change nothing, and going
    // without it is quicker.
    if (op.alpha < 255) {
        const pixman_color_t m{0, 0, 0, static_cast<std::uint16_t>(op.alpha * 257)};
        mask = pixman_image_create_solid_fill(&m);
    }
    pixman_image_composite32(PIXMAN_OP_OVER, part, mask, dest, sourceX, sourceY, 0, 0, op.x, op.y, op.w,
                             op.h);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(part);
}

}  // namespace engine
