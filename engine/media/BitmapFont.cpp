/*
 * Turns a text font description into glyph, kerning and page tables, then answers width and
 * placement queries from them. parse takes the description line by line, splitLine cuts a line
 * into a tag and fields that view the description's own memory, and number and bounded turn field
 * text into ints that are fit to store. Afterwards measure and place both run walk, so widths and
 * pen positions come from the same arithmetic.
 */
#include "engine/media/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "engine/media/TextLayoutUtf8.h"

namespace engine {
namespace {

// Both members view the description text, so they hold only while that text lives; parse copies
// what the font keeps.
struct Field {
    std::string_view key;
    std::string_view value;
};

// The carriage return counts as blank because lines are cut at '\n' only: with CRLF text,
// "page=0\r" would otherwise fail to read as a number.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The tag of a description line and its key=value fields; a value may be quoted to hold blanks.
std::string_view splitLine(std::string_view line, std::vector<Field>& fields) {
    fields.clear();
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
    };
    skipBlanks();
    const std::size_t tagStart = pos;
    while (pos < line.size() && !isBlank(line[pos]))
        ++pos;
    const std::string_view tag = line.substr(tagStart, pos - tagStart);
    // Each round uses up at least one character, either into the key or as the '=' itself, so the
    // loop ends. "char id=65 x=2" gives the tag "char" and the fields id/65 and x/2.
    while (true) {
        skipBlanks();
        if (pos >= line.size()) break;
        const std::size_t keyStart = pos;
        while (pos < line.size() && line[pos] != '=' && !isBlank(line[pos]))
            ++pos;
        const std::string_view key = line.substr(keyStart, pos - keyStart);
        // A key without '=' stays in the list with an empty value, which number then rejects.
        std::string_view value;
        if (pos < line.size() && line[pos] == '=') {
            ++pos;
            if (pos < line.size() && line[pos] == '"') {
                const std::size_t close = line.find('"', pos + 1);
                // An unclosed quote takes the rest of the line as its value.
                const std::size_t end = close == std::string_view::npos ? line.size() : close;
                value = line.substr(pos + 1, end - pos - 1);
                pos = close == std::string_view::npos ? line.size() : close + 1;
            } else {
                const std::size_t valueStart = pos;
                while (pos < line.size() && !isBlank(line[pos]))
                    ++pos;
                value = line.substr(valueStart, pos - valueStart);
            }
        }
        fields.push_back({key, value});
    }
    return tag;
}

// With duplicate keys the first one wins. A key with an empty value still counts as found.
std::optional<std::string_view> find(const std::vector<Field>& fields, std::string_view key) {
    for (const auto& f : fields)
        if (f.key == key) return f.value;
    return std::nullopt;
}

std::optional<long long> number(const std::vector<Field>& fields, std::string_view key) {
    auto text = find(fields, key);
    if (!text) return std::nullopt;
    long long value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be one number in range: "12px", an empty value and an overflowing one
    // all give nothing.
    if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// Metrics beyond this are a corrupt file, not a font.
constexpr long long kLimit = 1 << 20;

// A value outside the limit is replaced, not clamped: 2000000 becomes 0, while 1048576 passes. The
// check comes before the cast, so the narrowing cannot lose digits.
int bounded(std::optional<long long> value, int otherwise = 0) {
    if (!value || *value > kLimit || *value < -kLimit) return otherwise;
    return static_cast<int>(*value);
}

// The order of the pair matters: (65, 86) and (86, 65) get different keys, as the first id fills
// the upper 32 bits.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

}  // namespace

// Lines may come in any order and unknown tags are passed over. Only a bad or absent common line
// fails the whole font; a bad page, char or kerning line is dropped by itself.
std::optional<BitmapFont> BitmapFont::parse(std::string_view description, const std::string& name,
                                            std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<BitmapFont> {
        if (error) *error = why;
        return std::nullopt;
    };
    BitmapFont font;
    font.path_ = name;
    const std::filesystem::path folder = std::filesystem::path(name).parent_path();
    bool haveCommon = false;
    std::vector<Field> fields;
    std::size_t start = 0;
    while (start < description.size()) {
        std::size_t end = description.find('\n', start);
        if (end == std::string_view::npos) end = description.size();
        const std::string_view tag = splitLine(description.substr(start, end - start), fields);
        // Moved on before the tag is handled, so the continue statements below go to the next line
        // instead of repeating this one.
        start = end + 1;
        if (tag == "info") {
            if (auto face = find(fields, "face")) font.face_ = std::string(*face);
            // A negative size counts by its magnitude, so -32 gives 32. A missing size gives 0,
            // which is replaced after the loop.
            font.size_ = std::abs(bounded(number(fields, "size")));
        } else if (tag == "common") {
            auto lineHeight = number(fields, "lineHeight");
            auto base = number(fields, "base");
            if (!lineHeight || !base || *lineHeight <= 0 || *lineHeight > kLimit || *base < 0 ||
                *base > kLimit)
                return fail("the common line needs a positive lineHeight and a base");
            font.lineHeight_ = static_cast<int>(*lineHeight);
            font.base_ = static_cast<int>(*base);
            haveCommon = true;
        } else if (tag == "page") {
            auto id = number(fields, "id");
            auto file = find(fields, "file");
            // For the description "fonts/a.fnt", the file "a_0.png" is stored as "fonts/a_0.png".
            if (id && file && *id >= 0 && *id < kLimit && !file->empty())
                font.pages_[static_cast<int>(*id)] = (folder / std::string(*file)).generic_string();
        } else if (tag == "char") {
            auto id = number(fields, "id");
            if (!id || *id < 0 || *id > 0x10FFFF) continue;
            // Missing or oversized fields become 0, and a repeated id replaces the earlier glyph.
            font.glyphs_[static_cast<char32_t>(*id)] =
                BitmapGlyph{bounded(number(fields, "x")),        bounded(number(fields, "y")),
                            bounded(number(fields, "width")),    bounded(number(fields, "height")),
                            bounded(number(fields, "xoffset")),  bounded(number(fields, "yoffset")),
                            bounded(number(fields, "xadvance")), bounded(number(fields, "page"))};
        } else if (tag == "kerning") {
            auto first = number(fields, "first");
            auto second = number(fields, "second");
            auto amount = number(fields, "amount");
            if (!first || !second || !amount || *first < 0 || *first > 0x10FFFF || *second < 0 ||
                *second > 0x10FFFF)
                continue;
            font.kernings_[pairKey(static_cast<char32_t>(*first), static_cast<char32_t>(*second))] =
                bounded(amount);
        }
    }
    if (!haveCommon) return fail("no common line");
    // Done after the loop because the info line may come before the common line that supplies the
    // height.
    if (font.size_ == 0) font.size_ = font.lineHeight_;
    return font;
}

// The pointer leads into this font's own table and must not outlive the font.
const BitmapGlyph* BitmapFont::glyph(char32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

// Calls visit for each character that has a glyph, with the pen after kerning but before the
// advance, and returns the final pen. With advances 10 and 9 and a kerning of -2, the pens are 0
// and 8 and the result is 17.
template <class Visit>
int BitmapFont::walk(std::string_view utf8, Visit&& visit) const {
    int pen = 0;
    std::optional<char32_t> previous;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t id = decodeUtf8(utf8, pos);
        const BitmapGlyph* g = glyph(id);
        // Skipping leaves previous alone, so the glyphs on either side of an unknown character are
        // kerned as neighbours. The loop relies on decodeUtf8 having moved pos.
        if (!g) continue;
        if (previous && !kernings_.empty()) pen += kerning(*previous, id);
        visit(id, *g, pen);
        pen += g->xAdvance;
        previous = id;
    }
    return pen;
}

int BitmapFont::measure(std::string_view utf8) const {
    // Negative advances or kerning can take the pen below zero, but a width must not be negative.
    return std::max(0, walk(utf8, [](char32_t, const BitmapGlyph&, int) {}));
}

std::vector<BitmapGlyphPlacement> BitmapFont::place(std::string_view utf8) const {
    std::vector<BitmapGlyphPlacement> out;
    walk(utf8, [&](char32_t id, const BitmapGlyph& g, int pen) {
        // The offsets move only the drawn rectangle, not the pen, so x can be negative for a first
        // glyph with a negative xOffset.
        out.push_back({id, &g, pen + g.xOffset, g.yOffset});
    });
    return out;
}

}  // namespace engine
