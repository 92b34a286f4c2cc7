/*
 * Loads a font file into shared memory and opens faces on it through SDL2_ttf. readFile supplies
 * the bytes, open wraps them in a stream, and the resulting object keeps its share of them for as
 * long as the face is open.
 */
#include "engine/media/FontTrueType.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <fstream>

namespace engine {

FontTrueType::FileBytes FontTrueType::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff size = in.tellg();
    // open passes the size on as an int, so anything larger is refused here.
    if (size <= 0 || size > INT_MAX) return nullptr;
    auto bytes = std::make_shared<std::vector<unsigned char>>(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes->data()), size)) return nullptr;
    return bytes;
}

std::unique_ptr<FontTrueType> FontTrueType::open(FileBytes bytes, const std::string& path, int pointSize) {
    if (!bytes || bytes->empty()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!stream) return nullptr;
    // The 1 hands the stream to the library, which closes it even on failure, so it must not be
    // freed here.
    TTF_Font* font = TTF_OpenFontIndexRW(stream, 1, pointSize, 0);
    if (!font) return nullptr;
    return std::unique_ptr<FontTrueType>(new FontTrueType(font, std::move(bytes), path, pointSize));
}

FontTrueType::FontTrueType(_TTF_Font* font, FileBytes bytes, std::string path, int pointSize)
    : font_(font),
      bytes_(std::move(bytes)),
      path_(std::move(path)),
      pointSize_(pointSize),
      lineHeight_(std::max({TTF_FontLineSkip(font), TTF_FontHeight(font), 1})),
      ascent_(TTF_FontAscent(font)) {}

FontTrueType::~FontTrueType() {
    // Runs before the members are destroyed, so the bytes are still there while the face closes.
    TTF_CloseFont(font_);
}

int FontTrueType::measure(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    scratch_.assign(utf8);
    int width = 0;
    int height = 0;
    // Text that cannot be measured counts as having no width.
    if (TTF_SizeUTF8(font_, scratch_.c_str(), &width, &height) != 0) return 0;
    return width;
}

}  // namespace engine
