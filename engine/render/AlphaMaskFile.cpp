/*
 * Turns mask pictures into one alpha byte per pixel, rows from the top. A file's bytes are tried
 * as an ETC1 ".pkm" first, whose 4 x 4 blocks are decoded one by one into brightness; bytes that
 * decoder turns down go to SDL_image, and the picture's brightness is then scaled by its own
 * alpha. Failure at any step gives an empty result, not a partial mask.
 */
#include "engine/render/AlphaMaskFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

namespace engine {
namespace {

// Reads a big-endian 16-bit number; the caller must have checked that `at + 1` lies inside the
// bytes.
unsigned be16(std::span<const std::uint8_t> b, std::size_t at) {
    return (unsigned(b[at]) << 8) | b[at + 1];
}

// ETC1's brightness steps: a block half picks a row, and a pixel's low index bit picks the small
// or the large step in it. The high index bit gives the sign, so only magnitudes are kept here.
constexpr std::array<std::array<int, 2>, 8> kModifiers{
    {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}}};

// Repeats the four bits so that 0 to 15 spans 0 to 255: 10 gives 170, and 15 gives 255.
int expand4(unsigned v) {
    return static_cast<int>((v << 4) | v);
}

// Fills the low three bits from the top ones, so that 31 reaches 255 and 16 gives 132.
int expand5(unsigned v) {
    return static_cast<int>((v << 3) | (v >> 2));
}

// The 16 pixels of one ETC1 block, by x * 4 + y, as brightness.
std::array<std::uint8_t, 16> decodeBlock(std::uint64_t bits) {
    // `high` is the field's topmost bit, counted from 63 at the block's first bit: field(63, 4)
    // takes bits 63 to 60.
    auto field = [bits](int high, int width) {
        return static_cast<unsigned>((bits >> (high - width + 1)) & ((1u << width) - 1));
    };
    const bool differential = field(33, 1) != 0;
    const bool flipped = field(32, 1) != 0;
    std::array<std::array<int, 3>, 2> base{};
    for (int c = 0; c < 3; ++c) {
        // Red's byte starts at bit 63, green's at 55 and blue's at 47, in both colour modes.
        const int high = 63 - 8 * c;
        if (differential) {
            unsigned first = field(high, 5);
            int delta = static_cast<int>(field(high - 5, 3));
            // The difference is a signed three-bit number: 3 stays 3, 4 becomes -4 and 7 becomes
            // -1.
            if (delta >= 4) delta -= 8;
            base[0][c] = expand5(first);
            base[1][c] = expand5(static_cast<unsigned>(static_cast<int>(first) + delta) & 31u);
        } else {
            base[0][c] = expand4(field(high, 4));
            base[1][c] = expand4(field(high - 4, 4));
        }
    }
    const std::array<unsigned, 2> table{field(39, 3), field(36, 3)};
    std::array<std::uint8_t, 16> out{};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            const int p = x * 4 + y;
            // A flipped block is split into an upper and a lower half, any other into a left and a
            // right one; each half has its own base colour and step row.
            const int half = flipped ? (y >= 2) : (x >= 2);
            // The high index bits of the 16 pixels lie in bits 16 to 31 and the low ones in bits 0
            // to 15, both column by column, which is why `p` is x * 4 + y.
            const unsigned msb = field(16 + p, 1), lsb = field(p, 1);
            const auto& m = kModifiers[table[static_cast<std::size_t>(half)]];
            const int step = lsb ? m[1] : m[0];
            const int shift = msb ? -step : step;
            std::array<int, 3> rgb{};
            for (int c = 0; c < 3; ++c)
                rgb[static_cast<std::size_t>(c)] =
                    std::clamp(base[static_cast<std::size_t>(half)][c] + shift, 0, 255);
            out[static_cast<std::size_t>(p)] =
                brightness(static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                           static_cast<std::uint8_t>(rgb[2]));
        }
    return out;
}

}  // namespace

std::optional<AlphaImage> decodePkmAlpha(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kHeader = 16;
    if (bytes.size() < kHeader || !std::equal(bytes.begin(), bytes.begin() + 4, "PKM ")) return std::nullopt;
    // Format 0: ETC1 without mipmaps, the one format ".pkm" masks come in.
    if (be16(bytes, 6) != 0) return std::nullopt;
    const unsigned paddedWidth = be16(bytes, 8), paddedHeight = be16(bytes, 10);
    const unsigned width = be16(bytes, 12), height = be16(bytes, 14);
    const unsigned blocksX = (paddedWidth + 3) / 4, blocksY = (paddedHeight + 3) / 4;
    // Blocks cover the padded size, and the picture may be smaller: 5 pixels padded to 8 take two
    // blocks. A picture larger than its blocks would have pixels that nothing fills.
    if (width == 0 || height == 0 || width > blocksX * 4 || height > blocksY * 4) return std::nullopt;
    // Checked before decoding, so that no block read below passes the end; extra bytes after the
    // blocks are ignored.
    if (bytes.size() < kHeader + std::size_t{blocksX} * blocksY * 8) return std::nullopt;
    AlphaImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.alpha.assign(std::size_t{width} * height, 0);
    for (unsigned by = 0; by < blocksY; ++by)
        for (unsigned bx = 0; bx < blocksX; ++bx) {
            const std::size_t at = kHeader + (std::size_t{by} * blocksX + bx) * 8;
            std::uint64_t bits = 0;
            // The first byte ends up in bits 63 to 56, the order decodeBlock counts in.
            for (std::size_t i = 0; i < 8; ++i)
                bits = (bits << 8) | bytes[at + i];
            const auto block = decodeBlock(bits);
            for (unsigned x = 0; x < 4; ++x)
                for (unsigned y = 0; y < 4; ++y) {
                    const unsigned px = bx * 4 + x, py = by * 4 + y;
                    // Drops the padding pixels of the blocks at the right and lower edges.
                    if (px < width && py < height)
                        image.alpha[std::size_t{py} * width + px] = block[x * 4 + y];
                }
        }
    return image;
}

std::optional<AlphaImage> loadAlphaMask(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto pkm = decodePkmAlpha(bytes)) return pkm;
    // The stream reads from `bytes` without copying, so the vector must live until the load is
    // done. The 1 passed to the load makes SDL_image close the stream, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return std::nullopt;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) return std::nullopt;
    AlphaImage image;
    image.width = argb->w;
    image.height = argb->h;
    image.alpha.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t v = brightness((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
            // Brightness times alpha, divided by 255 with rounding: brightness 200 at alpha 128
            // gives 25727 / 255, so 100.
            image.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w) +
                        static_cast<std::size_t>(x)] = static_cast<std::uint8_t>((v * (p >> 24) + 127) / 255);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return image;
}

}  // namespace engine
