/*
 * Builds PNG and sprite-sheet files in memory, as strings, without an image library. A picture is
 * put together from the inside out: raw pixel rows are wrapped in a zlib stream, the stream in a
 * PNG chunk, and the chunks follow the file signature. Each layer carries its own checksum,
 * Adler-32 for the stream and CRC-32 for the chunk. The plist is plain text whose frame positions
 * must agree with the texture made beside it.
 */
#include "SheetFixture.h"

#include <algorithm>
#include <array>

namespace res_test {

namespace {

std::uint32_t crc32(const std::string& bytes) {
    // The table is built on the first call and kept for later ones.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
        c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : bytes) {
        // Reducing at each byte keeps both sums below 65521, so each fits its 16-bit half of the
        // result. The single byte 97 gives a = 98 and b = 98, hence 0x00620062.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void putBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers the type as well; a reader rejects
// the chunk if the two are mixed up.
void putChunk(std::string& out, const std::string& type, const std::string& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string body = type + data;
    out += body;
    putBigEndian(out, crc32(body));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string zlibStored(const std::string& data) {
    std::string out = {0x78, 0x01};
    std::size_t at = 0;
    // The body runs at least once, so empty data still gets the final block that the stream needs.
    do {
        // A stored block has a 16-bit length, so 70000 bytes become one block of 65535 and a last
        // one of 4465.
        std::size_t length = std::min<std::size_t>(65535, data.size() - at);
        bool last = at + length == data.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        // The length is followed by its complement, low byte first: a length of 10 is written 0A
        // 00 F5 FF.
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out.append(data, at, length);
        at += length;
    } while (at < data.size());
    putBigEndian(out, adler32(data));
    return out;
}

}  // namespace

// Width and height should be at least 1, as PNG allows no empty picture. Each row takes 1 + 4 *
// width bytes, so a 2 x 2 picture has 18 bytes before wrapping.
std::string solidPng(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string{8, 6, 0, 0, 0};  // 8 bits a channel, RGBA, deflate, no filter, no interlace
    putChunk(out, "IHDR", header);
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);  // no filter on this row
        for (int x = 0; x < width; ++x)
            rows += std::string{static_cast<char>(r), static_cast<char>(g), static_cast<char>(b),
                                static_cast<char>(0xFF)};
    }
    putChunk(out, "IDAT", zlibStored(rows));
    putChunk(out, "IEND", "");
    return out;
}

// Names go into the XML as they are, so they must not contain '&' or '<'.
std::string sheetPlist(const std::vector<std::string>& frameNames, int size, const std::string& textureName) {
    auto n = std::to_string(size);
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    // Left edge of the next frame, and after the loop the sheet's width. Two frames of size 10
    // start at 0 and 10 and give a sheet of {20,10}, so the texture must be 20 x 10.
    int x = 0;
    for (const auto& name : frameNames) {
        auto rect = "{{" + std::to_string(x) + ",0},{" + n + "," + n + "}}";
        out += "<key>" + name + "</key>\n<dict>\n";
        out += "<key>frame</key><string>" + rect + "</string>\n";
        out += "<key>offset</key><string>{0,0}</string>\n";
        out += "<key>rotated</key><false/>\n";
        out += "<key>sourceColorRect</key><string>{{0,0},{" + n + "," + n + "}}</string>\n";
        out += "<key>sourceSize</key><string>{" + n + "," + n + "}</string>\n";
        out += "</dict>\n";
        x += size;
    }
    out += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n";
    out += "<key>size</key><string>{" + std::to_string(x) + "," + n + "}</string>\n";
    out += "<key>textureFileName</key><string>" + textureName + "</string>\n";
    out += "</dict>\n</dict>\n</plist>\n";
    return out;
}

}  // namespace res_test
