#pragma once
// Changes to the pixels of decoded pictures, in 32-bit ARGB rows: the storage format a texture was made
// in, the grey effect and alpha masks.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/media/TextureCache.h"

namespace engine {

// One alpha value per pixel, rows from the top.
struct AlphaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

// A row-by-row view of ARGB pixels.
struct PixelRows {
    std::uint32_t* pixels;
    int width;
    int height;
    // Pixels from the start of one row to the next.
    int stride;

    std::span<std::uint32_t> row(int y) const {
        return {pixels + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(width)};
    }
};

// What a 16-bit texture keeps of the colours: 4 bits a channel for RGBA4444, 5-6-5 bits and no alpha
// (fully opaque) for RGB565. RGBA8888 keeps everything.
void reduceToFormat(const PixelRows& rows, PixelFormat format);

// The perceived brightness of a colour (601 luma weights).
std::uint8_t brightness(std::uint8_t r, std::uint8_t g, std::uint8_t b);
Color4B greyOf(Color4B color);
void makeGrey(const PixelRows& rows);

// Replaces each pixel's alpha by the mask's at the same place, the mask stretched over the picture.
void applyAlphaMask(const PixelRows& rows, const AlphaImage& mask);

}  // namespace engine
