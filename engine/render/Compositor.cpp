#include "engine/render/Compositor.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {
namespace {

std::uint32_t premultiplied(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (times((p >> 16) & 0xff) << 16) | (times((p >> 8) & 0xff) << 8) | times(p & 0xff);
}

pixman_color_t premultipliedColor(Color4B c) {
    auto channel = [&](std::uint8_t v) {
        return static_cast<std::uint16_t>((unsigned(v) * c.a + 127) / 255 * 257);
    };
    return {channel(c.r), channel(c.g), channel(c.b), static_cast<std::uint16_t>(c.a * 257)};
}

}  // namespace

PixelSources::~PixelSources() {
    for (auto& [texture, image] : images_)
        pixman_image_unref(image);
}

void PixelSources::add(SDL_Texture* texture, const SDL_Surface& argb) {
    if (!texture || argb.w <= 0 || argb.h <= 0) return;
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

Compositor::Compositor(SDL_Surface& canvas)
    : canvas_(pixman_image_create_bits(PIXMAN_a8r8g8b8, canvas.w, canvas.h,
                                       static_cast<std::uint32_t*>(canvas.pixels), canvas.pitch)),
      width_(canvas.w),
      height_(canvas.h) {
    pixman_region32_init(&clip_);
    pixman_region32_init(&damage_);
    clipW_ = width_;
    clipH_ = height_;
    applyClip();
}

Compositor::~Compositor() {
    pixman_region32_fini(&clip_);
    pixman_region32_fini(&damage_);
    if (canvas_) pixman_image_unref(canvas_);
}

void Compositor::setClip(const SDL_Rect& clip) {
    if (clip.x == clipX_ && clip.y == clipY_ && clip.w == clipW_ && clip.h == clipH_) return;
    clipX_ = clip.x;
    clipY_ = clip.y;
    clipW_ = std::max(0, clip.w);
    clipH_ = std::max(0, clip.h);
    applyClip();
}

void Compositor::setDamage(const pixman_region32_t* damage) {
    damaged_ = damage != nullptr;
    if (damage)
        pixman_region32_copy(&damage_, damage);
    else
        pixman_region32_clear(&damage_);
    applyClip();
}

void Compositor::applyClip() {
    if (!canvas_) return;
    pixman_region32_fini(&clip_);
    pixman_region32_init_rect(&clip_, clipX_, clipY_, static_cast<unsigned>(clipW_),
                              static_cast<unsigned>(clipH_));
    if (damaged_) pixman_region32_intersect(&clip_, &clip_, &damage_);
    pixman_image_set_clip_region32(canvas_, &clip_);
}

void Compositor::clear() {
    if (!canvas_) return;
    pixman_image_set_clip_region32(canvas_, nullptr);
    const pixman_color_t black{0, 0, 0, 0xffff};
    if (damaged_) {
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&damage_, &count);
        pixman_image_fill_boxes(PIXMAN_OP_SRC, canvas_, &black, count, boxes);
    } else {
        const pixman_box32_t all{0, 0, width_, height_};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, canvas_, &black, 1, &all);
    }
    pixman_image_set_clip_region32(canvas_, &clip_);
}

void Compositor::fill(const SDL_Rect& rect, Color4B color) {
    if (!canvas_ || color.a == 0 || rect.w <= 0 || rect.h <= 0) return;
    const pixman_color_t c = premultipliedColor(color);
    const pixman_box32_t box{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
    pixman_image_fill_boxes(PIXMAN_OP_OVER, canvas_, &c, 1, &box);
}

void Compositor::picture(pixman_image_t* source, const SDL_Rect& from, const pixman_transform_t& toSource,
                         const SDL_Rect& area, std::uint8_t alpha, bool smooth) {
    if (!canvas_ || !source || alpha == 0 || area.w <= 0 || area.h <= 0 || from.w <= 0 || from.h <= 0) return;
    // A view of only the picture's part of its texture, so that neither sampling nor the edges of a
    // turned picture reach its neighbours on a sheet.
    const int stride = pixman_image_get_stride(source);
    auto* bits = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(source)) +
                 std::ptrdiff_t(from.y) * stride + std::ptrdiff_t(from.x) * 4;
    pixman_image_t* part = pixman_image_create_bits(PIXMAN_a8r8g8b8, from.w, from.h,
                                                    reinterpret_cast<std::uint32_t*>(bits), stride);
    if (!part) return;
    // A picture shown at its size on whole pixels is copied: pixman's quickest paths take no transform.
    const pixman_fixed_t one = pixman_fixed_1;
    const bool copied = toSource.matrix[0][0] == one && toSource.matrix[1][1] == one &&
                        toSource.matrix[0][1] == 0 && toSource.matrix[1][0] == 0 &&
                        pixman_fixed_frac(toSource.matrix[0][2]) == 0 &&
                        pixman_fixed_frac(toSource.matrix[1][2]) == 0;
    int sourceX = area.x, sourceY = area.y;
    if (copied) {
        sourceX += pixman_fixed_to_int(toSource.matrix[0][2]) - from.x;
        sourceY += pixman_fixed_to_int(toSource.matrix[1][2]) - from.y;
    } else {
        pixman_transform_t shift, t;
        pixman_transform_init_translate(&shift, pixman_int_to_fixed(-from.x), pixman_int_to_fixed(-from.y));
        pixman_transform_multiply(&t, &shift, &toSource);
        pixman_image_set_transform(part, &t);
        pixman_image_set_filter(part, smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    }
    pixman_image_t* mask = nullptr;
    if (alpha < 255) {
        const pixman_color_t m{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
        mask = pixman_image_create_solid_fill(&m);
    }
    pixman_image_composite32(PIXMAN_OP_OVER, part, mask, canvas_, sourceX, sourceY, 0, 0, area.x, area.y,
                             area.w, area.h);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(part);
}

}  // namespace engine
