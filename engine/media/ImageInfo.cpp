/*
 * Reads the start of a picture file and tries the PNG, WebP and JPEG header layouts in turn. Each
 * reader checks its own signature and returns nothing on a mismatch, which lets the next one try.
 */
#include "engine/media/ImageInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {
using Bytes = std::vector<std::uint8_t>;

// These readers do not check bounds; the caller must have made sure that the bytes exist.
unsigned be16(const Bytes& b, std::size_t at) {
    return (unsigned(b[at]) << 8) | b[at + 1];
}

unsigned be32(const Bytes& b, std::size_t at) {
    return (be16(b, at) << 16) | be16(b, at + 2);
}

unsigned le16(const Bytes& b, std::size_t at) {
    return unsigned(b[at]) | (unsigned(b[at + 1]) << 8);
}

unsigned le24(const Bytes& b, std::size_t at) {
    return le16(b, at) | (unsigned(b[at + 2]) << 16);
}

std::optional<Size> png(const Bytes& b) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the width at 16 and the height at 20, four bytes each.
    if (b.size() < 24 || std::memcmp(b.data(), signature, 8) != 0 || std::memcmp(&b[12], "IHDR", 4) != 0)
        return std::nullopt;
    return Size{double(be32(b, 16)), double(be32(b, 20))};
}

std::optional<Size> webp(const Bytes& b) {
    if (b.size() < 30 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(&b[8], "WEBP", 4) != 0)
        return std::nullopt;
    // The low 14 bits hold the size; the upper two are a scaling hint and are masked off.
    if (std::memcmp(&b[12], "VP8 ", 4) == 0)
        return Size{double(le16(b, 26) & 0x3fff), double(le16(b, 28) & 0x3fff)};
    if (std::memcmp(&b[12], "VP8L", 4) == 0) {
        unsigned bits =
            unsigned(b[21]) | (unsigned(b[22]) << 8) | (unsigned(b[23]) << 16) | (unsigned(b[24]) << 24);
        // Both sizes are stored less one in 14 bits each: a 100 x 50 picture holds 99 and 49.
        return Size{double((bits & 0x3fff) + 1), double(((bits >> 14) & 0x3fff) + 1)};
    }
    if (std::memcmp(&b[12], "VP8X", 4) == 0) return Size{double(le24(b, 24) + 1), double(le24(b, 27) + 1)};
    return std::nullopt;
}

std::optional<Size> jpeg(const Bytes& b) {
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return std::nullopt;
    std::size_t at = 2;
    // The frame header is read up to at + 8, which this bound keeps inside the buffer.
    while (at + 9 < b.size()) {
        if (b[at] != 0xff) return std::nullopt;
        std::uint8_t marker = b[at + 1];
        // Extra 0xff bytes may pad the space before a marker.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // The three excluded markers lie in the same range but do not start a frame.
        bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // JPEG stores the height before the width.
        if (startOfFrame) return Size{double(be16(b, at + 7)), double(be16(b, at + 5))};
        // The length counts its own two bytes but not the marker's, so a length of 16 moves on by
        // 18.
        at += 2 + be16(b, at + 2);
    }
    return std::nullopt;
}
}  // namespace

std::optional<Size> readImageSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The size sits in the first bytes, after the metadata blocks of a JPEG at worst.
    constexpr std::size_t kHead = 256 * 1024;
    Bytes bytes(kHead);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(kHead));
    // Trimmed to what was read, so that the length checks hold for short files.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (auto s = png(bytes)) return s;
    if (auto s = webp(bytes)) return s;
    return jpeg(bytes);
}

}  // namespace engine
