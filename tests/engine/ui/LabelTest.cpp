/*
 * Checks how a Label turns text, a font and an optional box into rows and a content size. Labels
 * are read through layout() and contentSize() straight after creation, and only the dump test puts
 * one in the scene. Without a box the text decides the size; a box with height 0 fixes the width
 * and lets the rows decide the height; a full box fixes both. Text sizes are compared with another
 * label or the font's line height instead of written out, except for the bitmap font, whose
 * advances the test supplies itself.
 */
#include "engine/ui/Label.h"

#include "engine/media/Font.h"
#include "engine/ui/UiTestSupport.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class LabelTest : public ui_test::UiTest {};

TEST_F(LabelTest, SizeTakenFromTheTextGrowsWithIt) {
    auto label = Label::create("", "", 24);
    // Empty text has no height either, not even one line's, which makes 0 a fair starting width
    // for the loop below.
    EXPECT_EQ(label->contentSize(), (Size{0, 0}));
    double previous = 0;
    // Every string extends the one before it, so the width has to grow strictly at each step, also
    // for a single added Chinese character, while the height stays at one line.
    for (const char* text : {"a", "ab", "ab cd", "ab cd 舰", "ab cd 舰队", "ab cd 舰队 Fleet"}) {
        label->setString(text);
        EXPECT_GT(label->contentSize().width, previous) << text;
        EXPECT_EQ(label->contentSize().height, label->font().lineHeight()) << text;
        previous = label->contentSize().width;
    }
    label->setString("one\ntwo\nthree");
    EXPECT_EQ(label->layout().lines.size(), 3u);
    EXPECT_EQ(label->contentSize().height, 3 * label->font().lineHeight());
    // A bigger point size makes the same text bigger.
    auto big = Label::create("one\ntwo\nthree", "", 40);
    EXPECT_GT(big->contentSize().width, label->contentSize().width);
    EXPECT_GT(big->contentSize().height, label->contentSize().height);
}

TEST_F(LabelTest, FixedBoxWrapsAtItsWidthAndKeepsItsSize) {
    const std::string text = "The fleet sails at dawn 舰队在黎明时分起航 with every ship of the line";
    for (double width : {120.0, 200.0, 333.0}) {
        // Height 0 leaves the height open: the width is the box's, even if no row fills it, and
        // the height is the row count times the line height.
        auto label = Label::create(text, "", 22, {width, 0});
        const auto& lines = label->layout().lines;
        // A single row would let the checks below pass without any wrapping, so the test stops
        // here in that case.
        ASSERT_GT(lines.size(), 1u) << width;
        for (const auto& line : lines)
            EXPECT_LE(line.width, width) << width << ": " << line.text;
        EXPECT_EQ(label->contentSize().width, width);
        EXPECT_EQ(label->contentSize().height,
                  static_cast<double>(lines.size()) * label->font().lineHeight());
    }
    auto boxed = Label::create(text, "", 22, {200, 300});
    EXPECT_EQ(boxed->contentSize(), (Size{200, 300}));
    // The size given to a label is not kept: its text or box decides.
    boxed->setContentSize({10, 10});
    EXPECT_EQ(boxed->contentSize(), (Size{200, 300}));
}

TEST_F(LabelTest, BreakWithoutSpaceFillsRowsInsideWords) {
    const std::string text = "Reinforced armour plating";
    auto atWords = Label::create(text, "", 16, {92, 0});
    auto anywhere = Label::create(text, "", 16, {92, 0});
    anywhere->setLineBreakWithoutSpace(true);
    // Both references point into layouts owned by their labels. After the mode is switched back
    // below, the layout is asked for again and `rows` is no longer read.
    const auto& words = atWords->layout().lines;
    const auto& rows = anywhere->layout().lines;
    ASSERT_GT(rows.size(), 1u);
    // A row broken at a word is followed by a space in the source or ends the text; a row cut
    // inside a word would be neither.
    for (const auto& line : words)
        EXPECT_TRUE(text.find(line.text + " ") != std::string::npos || text.ends_with(line.text))
            << line.text;
    // The first row runs on into the next word, and every row stays within the box.
    EXPECT_GT(rows.front().text.size(), words.front().text.size() + 1);
    // Spaces are left out because a break may drop them. The remaining letters must match exactly,
    // which shows that no break loses, repeats or reorders a character.
    std::string letters;
    for (const auto& line : rows) {
        EXPECT_LE(line.width, 92) << line.text;
        for (char c : line.text)
            if (c != ' ') letters += c;
    }
    EXPECT_EQ(letters, "Reinforcedarmourplating");
    anywhere->setLineBreakWithoutSpace(false);
    EXPECT_EQ(anywhere->layout().lines.size(), words.size());
}

TEST_F(LabelTest, AlignmentMovesTheTextInsideTheBox) {
    const Size box{300, 200};
    // Made without a box, so its content size is the bare size of the word, from which the offsets
    // below are worked out.
    auto probe = Label::create("Dock", "", 24);
    const double w = probe->contentSize().width;
    const double h = probe->contentSize().height;
    // Expected offsets of the text from the left and top edges of the box, with `top` growing
    // downwards. A word 60 wide in the 300 box would sit at x 0, 120 or 240 for left, centre and
    // right.
    struct Case {
        TextAlignH h;
        TextAlignV v;
        double x, top;
    } cases[] = {
        {TextAlignH::Left, TextAlignV::Top, 0, 0},
        {TextAlignH::Center, TextAlignV::Center, (box.width - w) / 2, (box.height - h) / 2},
        {TextAlignH::Right, TextAlignV::Bottom, box.width - w, box.height - h},
        {TextAlignH::Right, TextAlignV::Top, box.width - w, 0},
    };
    for (const auto& c : cases) {
        auto label = Label::create("Dock", "", 24, box, c.h, c.v);
        ASSERT_EQ(label->layout().lines.size(), 1u);
        EXPECT_NEAR(label->layout().lines[0].x, c.x, 0.5);
        EXPECT_NEAR(label->layout().lines[0].top, c.top, 0.5);
        EXPECT_EQ(label->contentSize(), box);
    }
}

TEST_F(LabelTest, MeasuresTheSameEveryTime) {
    // Collects the label's size and then the x and width of each row. Comparing the vectors
    // compares the doubles exactly, so even a tiny drift between the two runs fails.
    auto measure = [] {
        auto label = Label::create("舰队 Fleet 42\n第二行", "", 26, {180, 0}, TextAlignH::Center);
        label->enableShadow({0, 0, 0, 255}, {3, -3}, 1);
        std::vector<double> out{label->contentSize().width, label->contentSize().height};
        for (const auto& line : label->layout().lines) {
            out.push_back(line.x);
            out.push_back(line.width);
        }
        return out;
    };
    const auto first = measure();
    // The second measurement comes after the reset, so the result may not depend on what the first
    // one left in the font cache.
    FontCache::instance().reset();
    EXPECT_EQ(measure(), first);
}

TEST_F(LabelTest, ShadowAndOutlineTakeRoomOnlyWithoutABox) {
    auto plain = Label::create("Harbour", "", 24);
    auto shadowed = Label::create("Harbour", "", 24);
    shadowed->enableShadow({0, 0, 0, 255}, {3, -3}, 1);
    // The offset counts by its magnitude: 3 to the right adds 3 to the width, and -3 vertically
    // adds 3 to the height.
    EXPECT_EQ(shadowed->contentSize().width, plain->contentSize().width + 3);
    EXPECT_EQ(shadowed->contentSize().height, plain->contentSize().height + 3);
    auto outlined = Label::create("Harbour", "", 24);
    outlined->enableOutline({255, 0, 0, 255}, 2);
    // An outline of 2 lies on both sides of the text, hence 4 more in width.
    EXPECT_EQ(outlined->contentSize().width, plain->contentSize().width + 4);
    outlined->disableOutline();
    EXPECT_EQ(outlined->contentSize(), plain->contentSize());
    auto boxed = Label::create("Harbour", "", 24, {200, 50});
    boxed->enableShadow({0, 0, 0, 255}, {3, -3}, 1);
    EXPECT_EQ(boxed->contentSize(), (Size{200, 50}));
}

TEST_F(LabelTest, BitmapFontIsMeasuredFromItsDescription) {
    testing_support::TempDir dir;
    dir.write("fonts/num.fnt",
              "info face=\"num\" size=30\ncommon lineHeight=32 base=26 pages=1\npage id=0 file=\"num.png\"\n"
              "chars count=2\nchar id=49 x=0 y=0 width=10 height=20 xoffset=0 yoffset=4 xadvance=12 page=0\n"
              "char id=50 x=10 y=0 width=14 height=20 xoffset=0 yoffset=4 xadvance=15 page=0\n");
    // The font path is relative, so the root has to be set before the label is created. Only the
    // description is written, not the picture it names; measuring does not need the picture.
    FileUtils::instance().setResourceRoot(dir.path());
    auto label = Label::create("1212", "fonts/num.fnt", 20);
    // Advances of 12 for "1" and 15 for "2" give 12 + 15 + 12 + 15 = 54, and the height is the
    // described line height of 32. The requested size of 20 does not scale either number.
    EXPECT_EQ(label->contentSize(), (Size{54, 32}));
    label->setString("1\n22");
    // The wider row decides the width: "22" takes 30 against 12 for "1". Two rows of 32 make 64.
    EXPECT_EQ(label->contentSize(), (Size{30, 64}));
}

TEST_F(LabelTest, DumpShowsTheText) {
    auto label = add(Label::create("Ahoy \"captain\"", "", 20));
    label->setName("titleLabel");
    // The raw string holds real backslashes: quotes inside the text must appear escaped in the
    // dump, so that the closing quote stays recognisable.
    EXPECT_NE(label->describe().find(R"(text="Ahoy \"captain\"")"), std::string::npos) << label->describe();
    // Text from outside may hold a malformed byte; the dump shows it replaced.
    label->setString("bad \xff byte");
    // The three bytes are U+FFFD in UTF-8. In both literals the space after the escape matters,
    // since a hex escape would otherwise swallow the "b" of "byte" as another digit.
    EXPECT_NE(label->describe().find("bad \xEF\xBF\xBD byte"), std::string::npos);
}

}  // namespace
