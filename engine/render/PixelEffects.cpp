/*
 * Rewrites 32-bit pixels in place, one row at a time through PixelRows, so what lies between the
 * width and the stride stays untouched. The format and grey passes take a pixel apart into 8-bit
 * channels and put it together with pack, while the mask pass swaps the top byte alone. Each pass
 * stands by itself and keeps no state.
 */
#include "engine/render/PixelEffects.h"

namespace engine {
namespace {

std::uint32_t pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// A channel kept to `bits` bits, spread back over 0 to 255 as the GPU reads it.
std::uint32_t keepBits(std::uint32_t v, int bits) {
    // Both divisions round to nearest, so 0 and 255 come back unchanged. With 4 bits, 200 gives q
    // = 3127 / 255 = 12, which spreads back to 3067 / 15 = 204.
    const std::uint32_t top = (1u << bits) - 1;
    const std::uint32_t q = (v * top + 127) / 255;
    return (q * 255 + top / 2) / top;
}

}  // namespace

void reduceToFormat(const PixelRows& rows, PixelFormat format) {
    if (format == PixelFormat::RGBA8888) return;
    for (int y = 0; y < rows.height; ++y)
        for (std::uint32_t& p : rows.row(y)) {
            std::uint32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (format == PixelFormat::RGBA4444)
                p = pack(keepBits(a, 4), keepBits(r, 4), keepBits(g, 4), keepBits(b, 4));
            else
                p = pack(255, keepBits(r, 5), keepBits(g, 6), keepBits(b, 5));
        }
}

std::uint8_t brightness(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // The weights add up to 1000 and the 500 rounds, so white stays 255 and the cast loses
    // nothing; pure red gives 76745 / 1000 = 76.
    return static_cast<std::uint8_t>((299u * r + 587u * g + 114u * b + 500) / 1000);
}

Color4B greyOf(Color4B c) {
    std::uint8_t v = brightness(c.r, c.g, c.b);
    return {v, v, v, c.a};
}

void makeGrey(const PixelRows& rows) {
    for (int y = 0; y < rows.height; ++y)
        for (std::uint32_t& p : rows.row(y)) {
            std::uint32_t v = brightness((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
            p = pack(p >> 24, v, v, v);
        }
}

void applyAlphaMask(const PixelRows& rows, const AlphaImage& mask) {
    if (mask.width <= 0 || mask.height <= 0 || rows.width <= 0 || rows.height <= 0) return;
    // A mask with fewer bytes than its size promises is ignored, as the lookup below would read
    // past its end.
    if (mask.alpha.size() < static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height))
        return;
    for (int y = 0; y < rows.height; ++y) {
        // Rounding down keeps the index inside the mask: with 4 mask rows over 10 picture rows, y
        // = 9 reads row 36 / 10 = 3.
        const std::size_t my = static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.height) /
                               static_cast<std::size_t>(rows.height);
        auto row = rows.row(y);
        for (int x = 0; x < rows.width; ++x) {
            const std::size_t mx = static_cast<std::size_t>(x) * static_cast<std::size_t>(mask.width) /
                                   static_cast<std::size_t>(rows.width);
            std::uint32_t a = mask.alpha[my * static_cast<std::size_t>(mask.width) + mx];
            std::uint32_t& p = row[static_cast<std::size_t>(x)];
            p = (p & 0x00ffffffu) | (a << 24);
        }
    }
}

}  // namespace engine
