#pragma once
// What text layout needs of a font: the metrics of one face at one size, in whole pixels, so that the same
// text measures the same on every run, with or without a window. A TrueType face, a bitmap font and the
// estimate used when no font file can be read all answer through this interface.

#include <string>
#include <string_view>

namespace engine {

class Font {
  public:
    virtual ~Font() = default;

    // The distance from one row's top to the next row's top.
    virtual int lineHeight() const = 0;
    // From the top of a row to its baseline.
    virtual int ascent() const = 0;
    virtual int pointSize() const = 0;
    // The width of one line of UTF-8 text (no line breaks), as a renderer of this font draws it.
    virtual int measure(std::string_view utf8) const = 0;
    // The file the font was read from; empty for the estimate.
    virtual const std::string& path() const = 0;
};

}  // namespace engine
