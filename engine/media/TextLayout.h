#pragma once
// The lines of a label: UTF-8 text with "\n" breaks, set in one font, optionally inside a fixed box in
// which it wraps and is aligned. Pure measurement: the result says what to draw where, and a renderer
// draws each line with the same font.
//
// Coordinates are pixels from the top-left corner of the label's content, y growing downwards.
//
// Size: along an axis with a box dimension (> 0) the content size is that dimension, and the text is
// aligned inside it (it may overflow when it does not fit). Along an axis without one, the size is the
// text's plus the room of the decorations: an outline adds its width on every side, a shadow adds its
// offset on the side it falls to, and the text sits inside that room. Blur takes no room. Empty text
// measures 0 x 0. Only the first kMaxLaidOutText bytes of a text are laid out.

#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Font.h"

namespace engine {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Center, Bottom };

struct TextLayoutOptions {
    // A box width > 0 wraps the text at that width.
    float boxWidth = 0;
    float boxHeight = 0;
    // Rows may end inside words, between any two characters (the wrap of editions without spaces).
    bool breakAnywhere = false;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    float outlineWidth = 0;
    // In node coordinates, y up: (3, -3) falls to the right and below.
    float shadowX = 0;
    float shadowY = 0;
};

struct TextLine {
    std::string text;
    float width = 0;
    float x = 0;
    // The top of the line's row and its baseline.
    float top = 0;
    float baseline = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    // The content size.
    float width = 0;
    float height = 0;
    // The size of the text block alone: the widest line by the rows' height.
    float textWidth = 0;
    float textHeight = 0;
};

class TextLayout {
  public:
    static TextLayoutResult layout(std::string_view text, const Font& font,
                                   const TextLayoutOptions& options = {});
};

// Text past this many bytes is not laid out: no label shows more, and a text of megabytes from outside (a
// player's name, a server's message) would hold the frame loop for seconds.
inline constexpr std::size_t kMaxLaidOutText = 16 * 1024;
// The part of `text` that is laid out: all of it, or its first kMaxLaidOutText bytes cut back to the start
// of a character.
std::string_view laidOutPart(std::string_view text);

// The paragraphs of a text: the byte ranges between "\n" breaks, without a "\r" before a break.
std::vector<std::pair<std::size_t, std::size_t>> splitParagraphs(std::string_view text);

// A length from outside input: itself when finite and positive, else 0.
float lengthOrZero(float value);

// Where a span of `size` starts inside a span of `room`.
float alignedOffset(float room, float size, TextAlignH align);
float alignedOffset(float room, float size, TextAlignV align);

}  // namespace engine
