#pragma once
// Where the rows of one paragraph (text without line breaks) begin and end within a width. Latin text
// breaks at spaces, which the break swallows; CJK text breaks between any two wide characters, except
// before closing punctuation (，。」) and after opening brackets (「（). A word longer than the width
// breaks between characters, and every row takes at least one character, so layout always ends. With
// `anywhere` a row may end between any two characters, inside words too.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct TextRowRange {
    // Byte offsets within the paragraph.
    std::size_t begin;
    std::size_t end;
};

class TextLayoutBreaker {
  public:
    // The width of the paragraph's bytes [begin, end).
    using WidthOf = std::function<int(std::size_t begin, std::size_t end)>;

    // A width of 0 or less means no wrapping: one row. An empty paragraph is one empty row.
    static std::vector<TextRowRange> breakRows(std::string_view paragraph, float maxWidth,
                                               const WidthOf& widthOf, bool anywhere = false);
};

}  // namespace engine
