/*
 * Places the lines of a label. TextLayout::layout cuts the text to the permitted length, takes
 * broken and measured rows from TextLayoutCache, works out the content size from the box or from
 * text and decorations, and only then positions each line, since alignment needs the final area.
 * The small helpers for lengths, paragraphs and offsets are free functions so that other layout
 * code can share them.
 */
#include "engine/media/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/media/TextLayoutCache.h"

namespace engine {

float lengthOrZero(float value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

// If a three-byte character starts at byte 16383, the cut at 16384 falls inside it and moves back
// to 16383, leaving the whole character out.
std::string_view laidOutPart(std::string_view text) {
    if (text.size() <= kMaxLaidOutText) return text;
    std::size_t cut = kMaxLaidOutText;
    // A continuation byte (10xxxxxx) belongs to the character before it.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

// There is one range more than there are "\n", so an empty text gives one empty range and a final
// "\n" adds one. "a\r\n\nb" gives (0,1), (3,3) and (4,5).
std::vector<std::pair<std::size_t, std::size_t>> splitParagraphs(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        const std::size_t stop = nl == std::string_view::npos ? text.size() : nl;
        const std::size_t end = stop > start && text[stop - 1] == '\r' ? stop - 1 : stop;
        out.emplace_back(start, end);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

// The offset is negative when the content is larger than the room: 120 centred in 100 starts at
// -10 and sticks out equally on both sides.
float alignedOffset(float room, float size, TextAlignH align) {
    switch (align) {
        case TextAlignH::Left:
            return 0;
        case TextAlignH::Center:
            return (room - size) / 2;
        case TextAlignH::Right:
            return room - size;
    }
    return 0;
}

float alignedOffset(float room, float size, TextAlignV align) {
    switch (align) {
        case TextAlignV::Top:
            return 0;
        case TextAlignV::Center:
            return (room - size) / 2;
        case TextAlignV::Bottom:
            return room - size;
    }
    return 0;
}

TextLayoutResult TextLayout::layout(std::string_view whole, const Font& font,
                                    const TextLayoutOptions& options) {
    TextLayoutResult result;
    const std::string_view text = laidOutPart(whole);
    const float boxWidth = lengthOrZero(options.boxWidth);
    const float boxHeight = lengthOrZero(options.boxHeight);
    if (!text.empty()) {
        const std::vector<MeasuredRow>& rows =
            TextLayoutCache::instance().rows(text, font, boxWidth, options.breakAnywhere);
        result.lines.reserve(rows.size());
        for (const MeasuredRow& row : rows) {
            TextLine line;
            line.text = row.text;
            line.width = row.width;
            result.textWidth = std::max(result.textWidth, line.width);
            result.lines.push_back(std::move(line));
        }
        result.textHeight = static_cast<float>(result.lines.size()) * static_cast<float>(font.lineHeight());
    }

    // Without lines there is nothing to outline or shade, so decorations take no room and an empty
    // label without a box stays 0 by 0.
    const bool decorated = !result.lines.empty();
    const float outline = decorated ? lengthOrZero(options.outlineWidth) : 0;
    // Each shadow offset is split by its sign, and lengthOrZero drops the half that does not
    // apply: shadowX 3 gives right 3 and left 0. As y points up there, shadowY -3 gives down 3 and
    // up 0.
    const float shadowRight = decorated ? lengthOrZero(options.shadowX) : 0;
    const float shadowLeft = decorated ? lengthOrZero(-options.shadowX) : 0;
    const float shadowUp = decorated ? lengthOrZero(options.shadowY) : 0;
    const float shadowDown = decorated ? lengthOrZero(-options.shadowY) : 0;

    float areaX = 0;
    float areaWidth = boxWidth;
    if (boxWidth > 0) {
        result.width = boxWidth;
    } else {
        // Text 50 wide with outline 2 and shadowX 3 starts at 2 and makes the content 2 + 50 + 2 +
        // 3 = 57 wide.
        areaX = outline + shadowLeft;
        areaWidth = result.textWidth;
        result.width = areaX + result.textWidth + outline + shadowRight;
    }
    float areaY = 0;
    float areaHeight = boxHeight;
    if (boxHeight > 0) {
        result.height = boxHeight;
    } else {
        areaY = outline + shadowUp;
        areaHeight = result.textHeight;
        result.height = areaY + result.textHeight + outline + shadowDown;
    }

    // The rows move as one block. Two rows of 20 centred in a box of height 30 start at -5.
    const float blockTop = areaY + alignedOffset(areaHeight, result.textHeight, options.alignV);
    const auto lineHeight = static_cast<float>(font.lineHeight());
    const auto ascent = static_cast<float>(font.ascent());
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
        TextLine& line = result.lines[i];
        // Without a box width the area is as wide as the widest line, so shorter lines are aligned
        // against that one.
        line.x = areaX + alignedOffset(areaWidth, line.width, options.alignH);
        line.top = blockTop + static_cast<float>(i) * lineHeight;
        line.baseline = line.top + ascent;
    }
    return result;
}

}  // namespace engine
