/*
 * Checks the rows, sizes and positions that TextLayout::layout works out from a text, a font and
 * the options. Most tests lay out a text, then derive the expected numbers from the same font's
 * measure(), lineHeight() and ascent(), so they do not depend on the exact metrics of the
 * installed font. Without a box the size comes from the text and its decorations; with one, the
 * box sets the size, wraps the rows and is what they align against. The last tests cover repeated
 * layouts, also after the font cache is reset, and the cut made in very long texts.
 */
#include "engine/media/TextLayout.h"

#include <cctype>

#include "engine/media/RichTextRuns.h"

#include "engine/media/TextLayoutUtf8.h"
#include "engine/media/TextTestSupport.h"

using namespace engine;

namespace {

class TextLayoutTest : public text_test::TextTest {
  protected:
    // Taken from `cache` of the base class, which is built before this member. It refers to a font
    // the cache handed out, so a test that resets the cache should ask for its font again.
    const Font& font = cache.fallback(24);
    float lineHeight() const { return static_cast<float>(font.lineHeight()); }

    // The separator goes between rows only, not before the first. A space rebuilds a text wrapped
    // at words; an empty separator rebuilds one wrapped between characters.
    std::string joined(const TextLayoutResult& r, const std::string& separator) const {
        std::string out;
        for (std::size_t i = 0; i < r.lines.size(); ++i)
            out += (i ? separator : "") + r.lines[i].text;
        return out;
    }
};

TEST_F(TextLayoutTest, SizeTakenFromTheTextGrowsWithIt) {
    float previous = 0;
    // Each text extends the one before it, so the width must strictly grow. With no box nothing
    // wraps, and every text stays in one row.
    for (const char* text : {"a", "ab", "ab cd", "ab cdefgh", "ab cdefgh 舰", "ab cdefgh 舰队"}) {
        auto r = TextLayout::layout(text, font);
        ASSERT_EQ(r.lines.size(), 1u) << text;
        EXPECT_GT(r.width, previous) << text;
        EXPECT_EQ(r.width, r.lines[0].width) << text;
        EXPECT_EQ(r.height, lineHeight()) << text;
        previous = r.width;
    }
    auto two = TextLayout::layout("short\nmuch longer line", font);
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_EQ(two.height, 2 * lineHeight());
    EXPECT_EQ(two.width, std::max(two.lines[0].width, two.lines[1].width));
    // Row tops go down in steps of the line height, and a baseline lies the font's ascent below
    // its row's top.
    EXPECT_EQ(two.lines[1].top, lineHeight());
    EXPECT_EQ(two.lines[1].baseline, lineHeight() + static_cast<float>(font.ascent()));

    // An empty text has no rows at all, unlike a lone line break, which makes two empty ones in
    // the next test.
    auto empty = TextLayout::layout("", font);
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
}

TEST_F(TextLayoutTest, LineBreaksMakeRows) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one\ntwo", {"one", "two"}},
        {"one\n\nthree", {"one", "", "three"}},
        {"crlf\r\nline", {"crlf", "line"}},
        {"trailing\n", {"trailing", ""}},
        {"\n", {"", ""}},
    };
    // A text with n line breaks gives n + 1 rows, and empty rows count towards the height:
    // "one\n\nthree" is three line heights tall. A \r\n pair is a single break, and its \r stays
    // out of the row's text.
    for (const auto& c : cases) {
        auto r = TextLayout::layout(c.text, font);
        std::vector<std::string> lines;
        for (const auto& line : r.lines)
            lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(r.height, static_cast<float>(c.lines.size()) * lineHeight()) << c.text;
    }
}

TEST_F(TextLayoutTest, BoxWrapsLatinTextAtWordsWithinItsWidth) {
    const std::string text = "The quick brown fox jumps over the lazy dog near the harbour";
    for (float box : {120.0f, 200.0f, 333.0f}) {
        TextLayoutOptions options;
        options.boxWidth = box;
        auto r = TextLayout::layout(text, font, options);
        // With a box the reported width is the box itself, not that of the widest row.
        EXPECT_EQ(r.width, box);
        EXPECT_EQ(r.height, static_cast<float>(r.lines.size()) * lineHeight());
        EXPECT_GT(r.lines.size(), 1u) << box;
        // Joining with single spaces gives back the text, so wrapping removes just the space at
        // each break and loses no word.
        EXPECT_EQ(joined(r, " "), text) << box;
        for (std::size_t i = 0; i < r.lines.size(); ++i) {
            const auto& line = r.lines[i];
            EXPECT_LE(line.width, box) << line.text;
            EXPECT_NE(line.text.front(), ' ');
            EXPECT_NE(line.text.back(), ' ');
            if (i + 1 < r.lines.size()) {
                // Greedy: the next word would not have fitted.
                const std::string& next = r.lines[i + 1].text;
                // When the next row is a single word, find() gives npos and substr() takes the
                // whole row.
                const std::string longer = line.text + " " + next.substr(0, next.find(' '));
                EXPECT_GT(static_cast<float>(font.measure(longer)), box) << longer;
            }
        }
    }
}

TEST_F(TextLayoutTest, AlignmentMovesLinesInsideTheBox) {
    const float boxW = 300;
    const float boxH = 200;
    const float blockH = 2 * lineHeight();
    // `top` is where the first of two rows should start. With a line height of 28, say, the block
    // is 56 tall, so centring it in 200 puts the first row at 72 and bottom alignment puts it at
    // 144.
    struct Case {
        TextAlignH h;
        TextAlignV v;
        float top;
    } cases[] = {
        {TextAlignH::Left, TextAlignV::Top, 0},
        {TextAlignH::Center, TextAlignV::Center, (boxH - blockH) / 2},
        {TextAlignH::Right, TextAlignV::Bottom, boxH - blockH},
        {TextAlignH::Center, TextAlignV::Top, 0},
        {TextAlignH::Right, TextAlignV::Center, (boxH - blockH) / 2},
    };
    for (const auto& c : cases) {
        TextLayoutOptions options;
        options.boxWidth = boxW;
        options.boxHeight = boxH;
        options.alignH = c.h;
        options.alignV = c.v;
        auto r = TextLayout::layout("short\nmuch longer line", font, options);
        ASSERT_EQ(r.lines.size(), 2u);
        EXPECT_EQ(r.width, boxW);
        EXPECT_EQ(r.height, boxH);
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& line = r.lines[i];
            const float expectedX = c.h == TextAlignH::Left     ? 0
                                    : c.h == TextAlignH::Center ? (boxW - line.width) / 2
                                                                : boxW - line.width;
            EXPECT_EQ(line.x, expectedX) << line.text;
            // Vertical alignment moves the block as a whole; the second row stays one line height
            // below the first.
            EXPECT_EQ(line.top, c.top + static_cast<float>(i) * lineHeight()) << line.text;
        }
    }
    // Without a box, lines align against the widest one.
    TextLayoutOptions right;
    right.alignH = TextAlignH::Right;
    auto r = TextLayout::layout("short\nmuch longer line", font, right);
    // The second row is the widest and so stays at 0, while the shorter first row is pushed right
    // by the difference.
    EXPECT_EQ(r.lines[0].x, r.width - r.lines[0].width);
    EXPECT_EQ(r.lines[1].x, 0);
}

TEST_F(TextLayoutTest, CjkWrapsBetweenCharactersKeepingPunctuationAndNumbers) {
    // The box is as wide as five characters, measured with the same font, so each of the texts
    // needs more than two rows.
    const float box = static_cast<float>(font.measure("我们的舰队"));
    for (const std::string text :
         {"我们的舰队在海上航行，准备迎接新的挑战。", "获得100金币和2000钻石，恭喜指挥官！",
          "舰队Fleet出航，目标是远方的港口"}) {
        TextLayoutOptions options;
        options.boxWidth = box;
        auto r = TextLayout::layout(text, font, options);
        EXPECT_GT(r.lines.size(), 2u) << text;
        // Joined with nothing between: a break between characters neither drops nor adds anything.
        EXPECT_EQ(joined(r, ""), text);
        for (const auto& line : r.lines) {
            EXPECT_LE(line.width, box) << line.text;
            ASSERT_FALSE(line.text.empty());
            // These punctuation marks take three bytes each in UTF-8, so the row's start is
            // decoded to a code point before comparing.
            const char32_t first = decodeUtf8All(line.text).front().value;
            EXPECT_TRUE(first != U'，' && first != U'。' && first != U'！') << line.text;
        }
        for (std::size_t i = 0; i + 1 < r.lines.size(); ++i) {
            // Digits and Latin letters never split at a row's end.
            const char last = r.lines[i].text.back();
            const char next = r.lines[i + 1].text.front();
            // Single bytes are enough here: a byte of a Chinese character is 0x80 or above and is
            // not alphanumeric in the C locale. The casts are needed because isalnum is undefined
            // for negative values, which a plain char may hold.
            EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(last)) &&
                         std::isalnum(static_cast<unsigned char>(next)))
                << r.lines[i].text << " | " << r.lines[i + 1].text;
        }
    }
}

TEST_F(TextLayoutTest, WordLongerThanTheBoxBreaksByCharacters) {
    const std::string word = "Supercalifragilisticexpialidocious";
    // The word alone, the word between short ones, and a box of 3 that is narrower than a single
    // character.
    struct Case {
        std::string text;
        float box;
    } cases[] = {{word, 100}, {"go " + word + " now", 100}, {word, 3}};
    for (const auto& c : cases) {
        TextLayoutOptions options;
        options.boxWidth = c.box;
        auto r = TextLayout::layout(c.text, font, options);
        ASSERT_GT(r.lines.size(), 1u) << c.text;
        std::string all;
        for (const auto& line : r.lines) {
            ASSERT_FALSE(line.text.empty());
            // A box narrower than one character still takes one character per row.
            if (line.text.size() > 1) {
                // Rows of one character are exempt, since with a box of 3 even one letter is too
                // wide, and refusing it would leave the layout no way to advance.
                EXPECT_LE(line.width, c.box) << line.text;
            }
            all += line.text;
        }
        std::string expected = c.text;
        // Only the expected text loses its spaces; `all` keeps what the rows hold. So the
        // comparison needs every space to fall on a break, which matters when the box or the words
        // are changed.
        std::erase(expected, ' ');
        EXPECT_EQ(all, expected);
    }
    TextLayoutOptions options;
    options.boxWidth = 3;
    // One row for each letter, so the 34 letters of the word make 34 rows.
    EXPECT_EQ(TextLayout::layout(word, font, options).lines.size(), word.size());
}

TEST_F(TextLayoutTest, OutlineAndShadowEnlargeTheSizeTakenFromTheText) {
    const auto plain = TextLayout::layout("Outline", font);
    // An outline adds its width on both sides, and a shadow adds its offset on the side it falls
    // to: right for a positive shadowX, down for a negative shadowY. For outline 1 with shadow (2,
    // -2) that is 1 + 1 + 2 = 4 more each way, and the text starts at 1, 1. With shadow (-3, 3)
    // the room is needed at the left and top, so the text moves to 3, 3.
    struct Case {
        float outline, shadowX, shadowY;
        float extraW, extraH, x, top;
    } cases[] = {
        {2, 0, 0, 4, 4, 2, 2},  {0, 3, -3, 3, 3, 0, 0}, {0, -3, 3, 3, 3, 3, 3},
        {1, 2, -2, 4, 4, 1, 1}, {0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        TextLayoutOptions options;
        options.outlineWidth = c.outline;
        options.shadowX = c.shadowX;
        options.shadowY = c.shadowY;
        auto r = TextLayout::layout("Outline", font, options);
        EXPECT_EQ(r.width, plain.width + c.extraW) << c.outline << " " << c.shadowX;
        EXPECT_EQ(r.height, plain.height + c.extraH) << c.outline << " " << c.shadowY;
        EXPECT_EQ(r.lines[0].x, c.x);
        EXPECT_EQ(r.lines[0].top, c.top);
        // textWidth leaves the decorations out, whatever they add to `width`.
        EXPECT_EQ(r.textWidth, plain.width);

        // With a box the decorations change neither the size nor the row's place: x stays 0 even
        // where the unboxed text had to move right.
        options.boxWidth = 200;
        options.boxHeight = 80;
        auto boxed = TextLayout::layout("Outline", font, options);
        EXPECT_EQ(boxed.width, 200);
        EXPECT_EQ(boxed.height, 80);
        EXPECT_EQ(boxed.lines[0].x, 0);
    }
    // Decorations need text to surround: an outline of 2 and a shadow of 3 still give an empty
    // text no size.
    TextLayoutOptions decorated;
    decorated.outlineWidth = 2;
    decorated.shadowX = 3;
    auto empty = TextLayout::layout("", font, decorated);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
}

TEST_F(TextLayoutTest, SameLabelLaysOutTheSameEveryTime) {
    // \xff can't occur in valid UTF-8, so this also covers broken input. The space after it ends
    // the escape, which would otherwise take in any hex digits that follow.
    const std::string text = "战舰 Battleship 出击！\nSecond line with 中文 and\xff broken bytes";
    TextLayoutOptions options;
    options.boxWidth = 150;
    options.alignH = TextAlignH::Center;
    options.alignV = TextAlignV::Bottom;
    options.boxHeight = 300;
    // Puts the size and each row's text, place and width in one string, so that one comparison
    // covers them all. The font is asked for on each call because the cache is reset between
    // calls.
    auto describe = [&] {
        const auto r = TextLayout::layout(text, cache.trueType("Arial", 22), options);
        std::string out = std::to_string(r.width) + "x" + std::to_string(r.height);
        for (const auto& line : r.lines)
            out += "|" + line.text + "@" + std::to_string(line.x) + "," + std::to_string(line.top) + "," +
                   std::to_string(line.width);
        return out;
    };
    const std::string first = describe();
    EXPECT_EQ(describe(), first);
    // The second call could be answered from the layout cache. The reset empties that, so the
    // third call has to measure again and still give the same numbers.
    cache.reset();
    EXPECT_EQ(describe(), first);
}

TEST_F(TextLayoutTest, OnlyTheFirstPartOfAVeryLongTextIsLaidOutCutAtACharacter) {
    // `laidOut` is the number of leading bytes that should be kept. It equals the bound unless the
    // cut would split a character.
    struct Case {
        const char* name;
        std::string text;
        std::size_t laidOut;
    } cases[] = {
        {"at the bound", std::string(kMaxLaidOutText, 'a'), kMaxLaidOutText},
        {"an 8 MiB name", std::string(8 << 20, 'a'), kMaxLaidOutText},
        // 16384 is no multiple of 3: the last whole character ends a byte earlier.
        {"three-byte characters",
         [] {
             // Filled to twice the bound, so the cut falls well inside the text. 5461 whole
             // characters take 16383 bytes, and byte 16384 would be the first of the next one.
             std::string t;
             while (t.size() < 2 * kMaxLaidOutText)
                 t += "\xe8\x88\xb0";
             return t;
         }(),
         kMaxLaidOutText - 1},
        {"lines",
         [] {
             // Rows are five bytes with their break, and 16384 = 5 * 3276 + 4, so the cut falls
             // just after a "line" and before its \n. Any byte is a character's end in ASCII, so
             // the whole bound is used.
             std::string t;
             while (t.size() < 4 * kMaxLaidOutText)
                 t += "line\n";
             return t;
         }(),
         kMaxLaidOutText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(laidOutPart(c.text), std::string_view(c.text).substr(0, c.laidOut));
        TextLayoutOptions boxed;
        boxed.boxWidth = 300;
        for (const TextLayoutOptions& options : {TextLayoutOptions{}, boxed}) {
            // Rows hold neither line breaks nor the spaces at wraps, so their bytes may add up to
            // less than was laid out. The "lines" case keeps four bytes of every five, hence an
            // upper limit and a lower one of half instead of equality.
            std::size_t bytes = 0;
            for (const auto& line : TextLayout::layout(c.text, font, options).lines)
                bytes += line.text.size();
            EXPECT_LE(bytes, c.laidOut);
            EXPECT_GT(bytes, c.laidOut / 2);
        }
        // Rich text must keep the same bound. It has its own layout, whose rows are split into
        // pieces, so the bytes are summed over those.
        std::size_t rich = 0;
        for (const auto& row : RichTextRuns::layout({{c.text, std::nullopt}}, font, {300}).rows)
            for (const auto& piece : row.pieces)
                rich += piece.text.size();
        EXPECT_LE(rich, c.laidOut);
    }
}

}  // namespace
