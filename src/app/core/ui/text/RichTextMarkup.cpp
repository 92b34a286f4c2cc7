/*
 * Turns marked text into coloured runs and makes plain text fit to be put into marked text.
 * splitRichText scans once from left to right and, at each character, tries an escape, then a
 * closing mark inside a run or an opening tag outside one. The tag readers either accept a whole
 * tag and report its colour and length, or report nothing, and then the character is kept as text.
 * escapeRichText shares isEscapable with the scanner, so what one writes the other undoes.
 */
#include "app/core/ui/text/RichTextMarkup.h"

#include <optional>

namespace {

using engine::RichTextColor;
using engine::RichTextRun;

constexpr std::string_view kColorOpen = "[color=";
constexpr std::string_view kColorClose = "[/color]";
constexpr std::string_view kValueOpen = "[txt c3b:";
constexpr std::string_view kValueText = " val:";
constexpr std::size_t kHexDigits = 6;

bool isEscapable(char c) {
    return c == '[' || c == ']' || c == '\\';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Opening {
    RichTextColor color;
    std::size_t length = 0;
};

// For "[color=ff8000]" at 0 the digits start at 7, the bracket is at 13, and the result is colour
// 255, 128, 0 with length 14.
std::optional<Opening> colorTagAt(std::string_view text, std::size_t at) {
    if (text.substr(at, kColorOpen.size()) != kColorOpen) return std::nullopt;
    const std::size_t digits = at + kColorOpen.size();
    // This length check covers every digit read below, so a text cut off inside the tag is refused
    // rather than read past its end.
    if (text.size() < digits + kHexDigits + 1 || text[digits + kHexDigits] != ']') return std::nullopt;
    std::uint8_t parts[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = hexValue(text[digits + 2 * i]);
        const int low = hexValue(text[digits + 2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        parts[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Opening{{parts[0], parts[1], parts[2]}, kColorOpen.size() + kHexDigits + 1};
}

// Reads the numbers with a moving position, since each has one to three digits: "[txt c3b:255,0,0
// val:" gives red and length 9 + 7 + 5 = 21.
std::optional<Opening> valueTagAt(std::string_view text, std::size_t at) {
    if (text.substr(at, kValueOpen.size()) != kValueOpen) return std::nullopt;
    std::size_t pos = at + kValueOpen.size();
    std::uint8_t parts[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != ',') return std::nullopt;
            ++pos;
        }
        int value = 0;
        std::size_t digits = 0;
        // Stopping after three digits keeps the value at 999 or less; a fourth digit then fails
        // the test for the comma or for " val:".
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 3) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0 || value > 255) return std::nullopt;
        parts[i] = static_cast<std::uint8_t>(value);
    }
    if (text.substr(pos, kValueText.size()) != kValueText) return std::nullopt;
    pos += kValueText.size();
    return Opening{{parts[0], parts[1], parts[2]}, pos - at};
}

std::optional<Opening> openingAt(std::string_view text, std::size_t at, RichMarkup markup) {
    return markup == RichMarkup::ColorTag ? colorTagAt(text, at) : valueTagAt(text, at);
}

// The length of the run's closing mark at `at`, or 0.
std::size_t closingAt(std::string_view text, std::size_t at, RichMarkup markup) {
    if (markup == RichMarkup::ColorTag)
        return text.substr(at, kColorClose.size()) == kColorClose ? kColorClose.size() : 0;
    return text[at] == ']' ? 1 : 0;
}

}  // namespace

// "a[color=ff0000]b[/color]c" gives "a" without a colour, "b" in red and "c" without a colour.
std::vector<RichTextRun> splitRichText(std::string_view text, RichMarkup markup) {
    std::vector<RichTextRun> runs;
    RichTextRun current;
    bool inRun = false;
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Tested before any mark, so an escaped bracket can neither open nor close a run. A
        // backslash before another character, or at the end, stays as text.
        if (c == '\\' && i + 1 < text.size() && isEscapable(text[i + 1])) {
            current.text += text[i + 1];
            i += 2;
            continue;
        }
        if (inRun) {
            if (std::size_t close = closingAt(text, i, markup)) {
                // The text gathered so far must be flushed before the colour changes, because
                // flush stores it with the current colour.
                flush();
                current.color.reset();
                inRun = false;
                i += close;
                continue;
            }
        } else if (c == '[') {
            if (auto open = openingAt(text, i, markup)) {
                flush();
                current.color = open->color;
                inRun = true;
                i += open->length;
                continue;
            }
        }
        current.text += c;
        ++i;
    }
    flush();
    return runs;
}

std::string escapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // "a[b]" becomes "a\[b\]". Backslashes are escaped too, or one already in the text would
        // pair with the character after it.
        if (isEscapable(c)) out += '\\';
        out += c;
    }
    return out;
}

// No spaces around the commas, since valueTagAt would refuse them.
std::string getRichColorForC3b(engine::Color3B color) {
    return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b);
}
