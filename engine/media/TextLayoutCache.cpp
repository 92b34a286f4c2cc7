/*
 * Answers a layout request from a map of already measured rows, breaking and measuring the text
 * only on a miss. A request is packed into one byte string that serves as the map key; on a miss
 * each paragraph goes through the breaker and each row is measured by the font. The returned
 * reference points into the map, so it holds only until the next clear, which a miss on a full
 * cache also causes.
 */
#include "engine/media/TextLayoutCache.h"

#include "engine/media/Font.h"
#include "engine/media/TextLayout.h"
#include "engine/media/TextLayoutBreaker.h"

namespace engine {

TextLayoutCache& TextLayoutCache::instance() {
    static TextLayoutCache cache;
    return cache;
}

void TextLayoutCache::clear() {
    entries_.clear();
}

const std::vector<MeasuredRow>& TextLayoutCache::rows(std::string_view text, const Font& font,
                                                      float wrapWidth, bool breakAnywhere) {
    // The font by its object as well as its file and size: a bitmap font and a TrueType face may share
    // both.
    const Font* identity = &font;
    const int size = font.pointSize();
    // The fields of fixed length come first and a zero byte ends the path, so path and text cannot
    // run together: path "ab" with text "c" differs from "a" with "bc". The buffer is a member, so
    // its capacity is reused from call to call.
    key_.assign(reinterpret_cast<const char*>(&identity), sizeof identity);
    key_.append(reinterpret_cast<const char*>(&size), sizeof size);
    key_.append(reinterpret_cast<const char*>(&wrapWidth), sizeof wrapWidth);
    key_.append(1, breakAnywhere ? '\1' : '\0');
    key_.append(font.path()).append(1, '\0').append(text);
    if (auto it = entries_.find(key_); it != entries_.end()) return it->second;

    std::vector<MeasuredRow> rows;
    for (auto [begin, end] : splitParagraphs(text)) {
        const std::string_view paragraph = text.substr(begin, end - begin);
        // The breaker's offsets count from the start of the paragraph, not of the whole text.
        auto widthOf = [&](std::size_t b, std::size_t e) { return font.measure(paragraph.substr(b, e - b)); };
        for (const TextRowRange& row :
             TextLayoutBreaker::breakRows(paragraph, wrapWidth, widthOf, breakAnywhere)) {
            MeasuredRow measured{std::string(paragraph.substr(row.begin, row.end - row.begin)), 0};
            measured.width = static_cast<float>(font.measure(measured.text));
            rows.push_back(std::move(measured));
        }
    }
    ++measured_;
    // Emptied before the insertion, so that the entry whose reference is returned survives.
    if (entries_.size() >= kMaxEntries) entries_.clear();
    return entries_.emplace(key_, std::move(rows)).first->second;
}

}  // namespace engine
