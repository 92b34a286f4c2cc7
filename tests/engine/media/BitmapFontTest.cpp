/*
 * Feeds one small font description to the bitmap font code, first directly through `parse` and
 * then from a temporary file through the font cache. The direct tests check the parsed numbers,
 * the widths and positions worked out from them, and what survives damaged lines. The cache tests
 * check that such a font can be laid out like any other, and that a description that cannot be
 * used gives way to the system font. The expected widths all follow from the advances and the
 * kerning pair in the description, so changing those means working them out again.
 */
#include "engine/media/BitmapFont.h"

#include "engine/media/TextLayout.h"
#include "engine/media/TextTestSupport.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Two digits, a space and one ideograph, with a kerning pair that pulls "2" towards "1".
const char* kTinyFont =
    "info face=\"Tiny Digits\" size=-20 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
    "padding=0,0,0,0 spacing=1,1\r\n"
    "common lineHeight=24 base=19 scaleW=128 scaleH=64 pages=1 packed=0\r\n"
    "page id=0 file=\"tiny_0.png\"\r\n"
    "chars count=4\r\n"
    "char id=32    x=0   y=0  width=0  height=0  xoffset=0  yoffset=0  xadvance=6   page=0  chnl=15\r\n"
    "char id=49    x=1   y=2  width=8  height=18 xoffset=1  yoffset=2  xadvance=10  page=0  chnl=15\r\n"
    "char id=50    x=10  y=2  width=9  height=18 xoffset=0  yoffset=3  xadvance=11  page=0  chnl=15\r\n"
    "char id=20013 x=20  y=0  width=20 height=20 xoffset=-1 yoffset=0  xadvance=22  page=0  chnl=15\r\n"
    "kernings count=1\r\n"
    "kerning first=49 second=50 amount=-2\r\n";

class BitmapFontTest : public text_test::TextTest {};

TEST_F(BitmapFontTest, ParsesTheDescription) {
    std::string error;
    auto font = BitmapFont::parse(kTinyFont, "fonts/tiny.fnt", &error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->face(), "Tiny Digits");
    // The description says size=-20; the sign is dropped.
    EXPECT_EQ(font->pointSize(), 20);
    EXPECT_EQ(font->lineHeight(), 24);
    EXPECT_EQ(font->ascent(), 19);
    EXPECT_EQ(font->path(), "fonts/tiny.fnt");
    // The page's file name is taken relative to the description's folder, so "tiny_0.png" next to
    // "fonts/tiny.fnt" becomes "fonts/tiny_0.png".
    EXPECT_EQ(font->pages(), (std::map<int, std::string>{{0, "fonts/tiny_0.png"}}));
    const BitmapGlyph* one = font->glyph(U'1');
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->x, 1);
    EXPECT_EQ(one->y, 2);
    EXPECT_EQ(one->width, 8);
    EXPECT_EQ(one->height, 18);
    EXPECT_EQ(one->xOffset, 1);
    EXPECT_EQ(one->yOffset, 2);
    EXPECT_EQ(one->xAdvance, 10);
    ASSERT_NE(font->glyph(U'中'), nullptr);
    EXPECT_EQ(font->glyph(U'中')->xOffset, -1);
    EXPECT_EQ(font->glyph(U'x'), nullptr);
    EXPECT_EQ(font->kerning(U'1', U'2'), -2);
    // Kerning belongs to an ordered pair, so the reverse order has none.
    EXPECT_EQ(font->kerning(U'2', U'1'), 0);
}

TEST_F(BitmapFontTest, MeasuresAndPlacesWithAdvancesAndKerning) {
    auto font = BitmapFont::parse(kTinyFont, "tiny.fnt");
    ASSERT_TRUE(font);
    // A width is the sum of the advances plus kerning: "12" is 10 + 11 - 2 = 19, and "1 2" is 10 +
    // 6 + 11 = 27 because the space parts the pair. A character without a glyph adds nothing and
    // does not part it, so "1x2" is also 19. A byte that is not valid UTF-8 measures 0.
    struct Case {
        const char* text;
        int width;
    } cases[] = {{"", 0},     {"1", 10},   {"12", 19},  {"21", 21},
                 {"1 2", 27}, {"1中", 32}, {"1x2", 19}, {"\xff", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(font->measure(c.text), c.width) << c.text;

    // Each x is the pen position plus the glyph's offset. "1" sits at 0 + 1 = 1; the pen moves to
    // 10 - 2 = 8 for "2", whose offset is 0; then to 8 + 11 = 19, where the ideograph's offset of
    // -1 gives 18.
    auto placed = font->place("12中");
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].id, U'1');
    EXPECT_EQ(placed[0].x, 1);
    EXPECT_EQ(placed[0].y, 2);
    EXPECT_EQ(placed[1].x, 8);
    EXPECT_EQ(placed[1].y, 3);
    EXPECT_EQ(placed[2].x, 18);
    EXPECT_EQ(placed[2].glyph, font->glyph(U'中'));
}

TEST_F(BitmapFontTest, BrokenLinesAreSkipped) {
    const std::string text = std::string(kTinyFont) +
                             "char id=abc x=1\n"
                             "char id=99999999999 xadvance=4\n"
                             "char x=3 xadvance=4\n"
                             "kerning first=49\n"
                             "page id=-1 file=\"neg.png\"\n"
                             "page id=1 file=\"unterminated.png\n"
                             "char id=51 xadvance=12x\n"
                             "\n  \n";
    auto font = BitmapFont::parse(text, "tiny.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->measure("12"), 19);
    // The page with the negative id is dropped, while page 1 is kept although its file name lacks
    // the closing quote.
    EXPECT_EQ(font->pages().size(), 2u);
    EXPECT_EQ(font->pages().at(1), "unterminated.png");
    ASSERT_NE(font->glyph(U'3'), nullptr);
    // Id 51 is the digit 3. Its id is readable, so the glyph stays, and only the unreadable
    // advance "12x" falls to 0.
    EXPECT_EQ(font->glyph(U'3')->xAdvance, 0);
}

TEST_F(BitmapFontTest, LaysOutLikeAnyFontThroughTheCache) {
    testing_support::TempDir dir;
    dir.write("fonts/tiny.fnt", kTinyFont);
    FileUtils::instance().setResourceRoot(dir.path());

    const Font& font = cache.font("fonts/tiny.fnt", 30);
    ASSERT_NE(dynamic_cast<const BitmapFont*>(&font), nullptr);
    // A bitmap font has one fixed size, so asking for 30 or 40 gives the same object.
    EXPECT_EQ(&font, &cache.bitmap("fonts/tiny.fnt", 40));

    TextLayoutOptions options;
    // "11 22" would need 20 + 6 + 22 = 48, so it breaks at the space. "1中2" needs 10 + 22 + 11 =
    // 43 and has no space, but may break after the ideograph, where "1中" takes 32.
    options.boxWidth = 35;
    options.alignH = TextAlignH::Right;
    auto r = TextLayout::layout("11 22 1中2", font, options);
    std::vector<std::string> lines;
    for (const auto& line : r.lines)
        lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"11", "22", "1中", "2"}));
    EXPECT_EQ(r.height, 4 * 24);
    // Right alignment puts the 20 wide line at 35 - 20 = 15.
    EXPECT_EQ(r.lines[0].x, 15);
    EXPECT_EQ(r.lines[2].baseline, 2 * 24 + 19);
    EXPECT_TRUE(logs.empty());
}

TEST_F(BitmapFontTest, MissingOrBadDescriptionFallsBackToTheSystemFont) {
    testing_support::TempDir dir;
    // Three ways to be unusable: no common line, a line height of zero, and no content at all. The
    // list below adds a file that does not exist.
    dir.write("fonts/nocommon.fnt", "info face=x size=20\nchar id=49 xadvance=10\n");
    dir.write("fonts/zero.fnt", "common lineHeight=0 base=0\n");
    dir.write("fonts/empty.fnt", "");
    FileUtils::instance().setResourceRoot(dir.path());
    for (const char* name :
         {"fonts/missing.fnt", "fonts/nocommon.fnt", "fonts/zero.fnt", "fonts/empty.fnt"}) {
        for (int size : {26, 30}) {
            const Font& font = cache.font(name, size);
            EXPECT_EQ(font.path(), FontCache::kSystemFontPath) << name;
            EXPECT_EQ(font.pointSize(), size) << name;
        }
        // Both sizes fell back, yet the file is reported once, so reports go by name and not by
        // size.
        EXPECT_EQ(logsMentioning(name), 1) << name;
    }
}

}  // namespace
