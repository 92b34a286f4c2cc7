#pragma once
// Rows of coloured text: runs (a text and an optional colour) set one after another in one font within a
// width, wrapping as a label does (the breaks ignore run boundaries, so a word split across two runs
// stays whole), a run breaking across rows where the width is full. "\n" in a run starts a new row.
// What comes out are pieces, each a part of one run on one row, placed in pixels from the top-left
// corner, y downwards. Only the first kMaxLaidOutText bytes of the runs' joined text are laid out.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Font.h"
#include "engine/media/TextLayout.h"

namespace engine {

struct RichTextColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    bool operator==(const RichTextColor&) const = default;
};

struct RichTextRun {
    std::string text;
    // Absent: the default colour of whoever draws it.
    std::optional<RichTextColor> color;
};

struct RichTextPiece {
    std::string text;
    std::optional<RichTextColor> color;
    // The index of the run the piece comes from.
    std::size_t run = 0;
    float x = 0;
    float width = 0;
};

struct RichTextRow {
    std::vector<RichTextPiece> pieces;
    float width = 0;
    float top = 0;
    float baseline = 0;
};

struct RichTextOptions {
    // 0: no wrapping, the width is the widest row's.
    float width = 0;
    // Extra room between two rows.
    float lineSpacing = 0;
    TextAlignH align = TextAlignH::Left;
};

struct RichTextLayout {
    std::vector<RichTextRow> rows;
    // The wrap width when one was given; the total height of the rows (0 without text).
    float width = 0;
    float height = 0;
};

class RichTextRuns {
  public:
    static RichTextLayout layout(const std::vector<RichTextRun>& runs, const Font& font,
                                 const RichTextOptions& options = {});
};

}  // namespace engine
