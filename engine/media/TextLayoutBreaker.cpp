#include "engine/media/TextLayoutBreaker.h"

#include <algorithm>

#include "engine/media/TextLayoutUtf8.h"

namespace engine {
namespace {

constexpr std::size_t kSampleCharacters = 64;

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

bool opensPhrase(char32_t c) {
    static constexpr std::u32string_view kOpening = U"([{（［｛「『【〈《〔〖〘〚‘“";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool closesPhrase(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"!),.:;?]}%、。，．：；！？）］｝」』】〉》〕〗〙〛’”…‥・ー々ゝゞ％";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (isSpace(before) || isSpace(after)) return true;
    if (!isWideCodePoint(before) && !isWideCodePoint(after)) return false;
    return !closesPhrase(after) && !opensPhrase(before);
}

}  // namespace

std::vector<TextRowRange> TextLayoutBreaker::breakRows(std::string_view paragraph, float maxWidth,
                                                       const WidthOf& widthOf, bool anywhere) {
    const std::size_t size = paragraph.size();
    if (!(maxWidth > 0) || size == 0) return {{0, size}};
    const std::vector<CodePointAt> chars = decodeUtf8All(paragraph);
    const std::size_t count = chars.size();
    auto offset = [&](std::size_t index) { return index < count ? chars[index].offset : size; };
    auto fits = [&](std::size_t from, std::size_t to) {
        return static_cast<float>(widthOf(offset(from), offset(to))) <= maxWidth;
    };
    // The end of [from, to) without its trailing spaces.
    auto trimmedEnd = [&](std::size_t from, std::size_t to) {
        while (to > from && isSpace(chars[to - 1].value))
            --to;
        return to;
    };

    std::vector<TextRowRange> rows;
    std::size_t first = 0;
    // Each row consumes at least one character.
    while (first < count) {
        const std::size_t left = count - first;
        // The guess comes from a sample of the characters ahead, not from the whole rest: measuring the
        // rest at every row would make a long paragraph cost the square of its length.
        const std::size_t sample = std::min(left, kSampleCharacters);
        const int sampleWidth = widthOf(offset(first), offset(first + sample));
        if (left == 1 || (sample == left && static_cast<float>(sampleWidth) <= maxWidth)) {
            rows.push_back({offset(first), size});
            break;
        }
        // Most characters that fit: start from the share of the width, widen the bracket in growing
        // steps, then bisect, so a row costs a few measurements of about its own length.
        std::size_t good = 0;
        std::size_t bad = left;
        const auto share = static_cast<std::size_t>(static_cast<float>(sample) * maxWidth /
                                                    static_cast<float>(std::max(sampleWidth, 1)));
        const std::size_t guess = std::clamp<std::size_t>(share, 1, left - 1);
        if (fits(first, first + guess)) {
            good = guess;
            for (std::size_t step = 1; good + step < left; step *= 2) {
                if (!fits(first, first + good + step)) {
                    bad = good + step;
                    break;
                }
                good += step;
            }
        } else {
            bad = guess;
            for (std::size_t step = 1; bad > step; step *= 2) {
                if (fits(first, first + bad - step)) {
                    good = bad - step;
                    break;
                }
                bad -= step;
            }
        }
        while (bad - good > 1) {
            const std::size_t mid = good + (bad - good) / 2;
            (fits(first, first + mid) ? good : bad) = mid;
        }
        const std::size_t fitting = std::max<std::size_t>(good, 1);
        std::size_t rowEnd = first + fitting;
        for (std::size_t cut = first + fitting; cut > first; --cut) {
            if ((anywhere || mayBreakBetween(chars[cut - 1].value, chars[cut].value)) &&
                trimmedEnd(first, cut) > first) {
                rowEnd = trimmedEnd(first, cut);
                break;
            }
        }
        rows.push_back({offset(first), offset(rowEnd)});
        first = rowEnd;
        while (first < count && isSpace(chars[first].value))
            ++first;
    }
    return rows;
}

}  // namespace engine
