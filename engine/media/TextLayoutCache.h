#pragma once
// The measured lines of texts laid out lately, so that a text is broken into rows and measured (shaped
// by the font library, the dear part of a layout) once however often it is laid out again: a label
// laid out anew when its shadow or outline is set, the same title on many buttons, a screen opened
// again. An entry holds what depends on the font, the text and the wrap width alone: each row's text
// and width. Placing the rows (alignment, the room of the shadow and outline) is done on every layout.
//
// Bounded: when it holds kMaxEntries it starts afresh. Emptied when fonts change (FontCache's reset),
// since a new font may sit where an old one was.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

struct MeasuredRow {
    std::string text;
    float width = 0;
};

class TextLayoutCache {
  public:
    static constexpr std::size_t kMaxEntries = 4096;

    static TextLayoutCache& instance();

    // The rows of `text` in `font` wrapped at `wrapWidth` (0: no wrapping), inside words too with
    // `breakAnywhere`, measured now or earlier.
    const std::vector<MeasuredRow>& rows(std::string_view text, const Font& font, float wrapWidth,
                                         bool breakAnywhere = false);
    void clear();
    std::size_t size() const { return entries_.size(); }
    // Layouts measured anew since the start: for tests and benchmarks.
    std::size_t measured() const { return measured_; }

  private:
    std::unordered_map<std::string, std::vector<MeasuredRow>> entries_;
    std::string key_;
    std::size_t measured_ = 0;
};

}  // namespace engine
