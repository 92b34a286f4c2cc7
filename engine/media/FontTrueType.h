#pragma once
// One TrueType or OpenType face (face 0 of a collection) at one point size, opened through SDL2_ttf. It
// needs no window and no video subsystem, only TTF_Init, which FontCache does. A renderer draws with the
// same handle, so what it draws is as wide as what was measured.
//
// The face reads its glyphs from the file's bytes in memory, shared by every size of that file: read
// from disk, each glyph and shaping table lookup costs system calls.

#include <memory>
#include <string>
#include <vector>

#include "engine/media/Font.h"

struct _TTF_Font;

namespace engine {

class FontTrueType final : public Font {
  public:
    using FileBytes = std::shared_ptr<const std::vector<unsigned char>>;

    // The whole content of a font file; nothing when it cannot be read.
    static FileBytes readFile(const std::string& path);
    // Nothing when the bytes are not a font.
    static std::unique_ptr<FontTrueType> open(FileBytes bytes, const std::string& path, int pointSize);
    ~FontTrueType() override;
    FontTrueType(const FontTrueType&) = delete;
    FontTrueType& operator=(const FontTrueType&) = delete;

    int lineHeight() const override { return lineHeight_; }
    int ascent() const override { return ascent_; }
    int pointSize() const override { return pointSize_; }
    int measure(std::string_view utf8) const override;
    const std::string& path() const override { return path_; }

    _TTF_Font* handle() const { return font_; }

  private:
    FontTrueType(_TTF_Font* font, FileBytes bytes, std::string path, int pointSize);

    _TTF_Font* font_;
    FileBytes bytes_;
    std::string path_;
    int pointSize_;
    int lineHeight_;
    int ascent_;
    // SDL2_ttf reads NUL-terminated text; reused to spare an allocation per measure.
    mutable std::string scratch_;
};

}  // namespace engine
