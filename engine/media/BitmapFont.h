#pragma once
// A bitmap font read from its text ".fnt" description (info, common, page, char and kerning lines). It is
// measured at the size it was drawn at; glyph placement is shared by measuring and drawing, so a label's
// size matches its drawn glyphs.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/media/Font.h"

namespace engine {

struct BitmapGlyph {
    // The glyph's rectangle on its page picture.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Where the rectangle is drawn, from the pen position and the top of the row.
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

struct BitmapGlyphPlacement {
    char32_t id;
    const BitmapGlyph* glyph;
    // Top-left corner of the glyph's rectangle, from the start of the line and the top of the row.
    int x;
    int y;
};

class BitmapFont final : public Font {
  public:
    // `name` is the description's resource name; page pictures are named relative to its folder. The
    // error is set when the text is not a usable description.
    static std::optional<BitmapFont> parse(std::string_view description, const std::string& name,
                                           std::string* error = nullptr);

    int lineHeight() const override { return lineHeight_; }
    int ascent() const override { return base_; }
    int pointSize() const override { return size_; }
    // The sum of the advances and kerning amounts; characters without a glyph take no room.
    int measure(std::string_view utf8) const override;
    const std::string& path() const override { return path_; }

    const std::string& face() const { return face_; }
    const BitmapGlyph* glyph(char32_t id) const;
    int kerning(char32_t first, char32_t second) const;
    // Page id -> picture resource name.
    const std::map<int, std::string>& pages() const { return pages_; }
    // The glyphs of one line in drawing order, placed as `measure` counts them.
    std::vector<BitmapGlyphPlacement> place(std::string_view utf8) const;

  private:
    template <class Visit>
    int walk(std::string_view utf8, Visit&& visit) const;

    std::string path_;
    std::string face_;
    int size_ = 0;
    int lineHeight_ = 0;
    int base_ = 0;
    std::map<int, std::string> pages_;
    std::unordered_map<char32_t, BitmapGlyph> glyphs_;
    std::unordered_map<std::uint64_t, int> kernings_;
};

}  // namespace engine
