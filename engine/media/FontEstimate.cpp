/*
 * Derives all metrics from the point size by rounded integer arithmetic: size 15 gives a line
 * height of 18 and an ascent of 14.
 */
#include "engine/media/FontEstimate.h"

#include "engine/media/TextLayoutUtf8.h"

namespace engine {

FontEstimate::FontEstimate(int pointSize)
    : pointSize_(pointSize), lineHeight_((pointSize * 6 + 4) / 5), ascent_((pointSize * 19 + 10) / 20) {}

int FontEstimate::measure(std::string_view utf8) const {
    int halves = 0;
    std::size_t pos = 0;
    while (pos < utf8.size())
        halves += isWideCodePoint(decodeUtf8(utf8, pos)) ? 2 : 1;
    // Rounds once for the whole line: three narrow characters at size 15 give (3 * 15 + 1) / 2 =
    // 23.
    return (halves * pointSize_ + 1) / 2;
}

}  // namespace engine
