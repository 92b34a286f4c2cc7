/*
 * Checks how RichText lays a sequence of coloured runs out into rows of pieces. Elements are
 * pushed in reading order, and reading layout() or renderedSize() gives the result for the
 * elements held at that moment. By default the size follows the text on one row; with adapting
 * switched off, the width set on the node wraps it.
 */
#include "engine/ui/RichText.h"

#include "engine/media/Font.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class RichTextTest : public ui_test::UiTest {
  protected:
    // Plain white text of size 24 unless told otherwise, so a test names only what it cares about.
    static RichElementText text(const std::string& t, Color3B c = {255, 255, 255}, int size = 24) {
        RichElementText e;
        e.color = c;
        e.text = t;
        e.fontSize = size;
        return e;
    }
};

TEST_F(RichTextTest, RunsKeepTheirColoursInOrder) {
    auto rich = RichText::create();
    rich->pushBackElement(text("Win "));
    rich->pushBackElement(text("300", {0, 255, 0}));
    rich->pushBackElement(text(" gold"));
    const auto& layout = rich->layout();
    ASSERT_EQ(layout.rows.size(), 1u);
    const auto& pieces = layout.rows[0].pieces;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].text, "300");
    // A piece carries its text and place but is traced back to its element for the colour.
    EXPECT_EQ(rich->elementOf(pieces[1]).color, (Color3B{0, 255, 0}));
    EXPECT_GT(pieces[1].x, pieces[0].x);
    EXPECT_GT(pieces[2].x, pieces[1].x);
    const Size size = rich->renderedSize();
    EXPECT_EQ(size.width, layout.rows[0].width);
    EXPECT_EQ(size.height, rich->font().lineHeight());
    EXPECT_EQ(rich->contentSize(), size);
}

TEST_F(RichTextTest, AWidthOfItsOwnWrapsTheRows) {
    auto rich = RichText::create();
    for (int i = 0; i < 6; ++i)
        rich->pushBackElement(
            text("舰队出航 fleet ", i % 2 ? Color3B{255, 193, 44} : Color3B{255, 255, 255}));
    const Size oneRow = rich->renderedSize();
    // Adapting has to be off before the width of 200 can act as a limit; the height of 0 leaves
    // the number of rows open.
    rich->ignoreContentAdaptWithSize(false);
    rich->setContentSize({200, 0});
    rich->formatText();
    const Size wrapped = rich->renderedSize();
    // The rendered width is the width that was set, not that of the widest row, which may be
    // shorter.
    EXPECT_EQ(wrapped.width, 200);
    EXPECT_GT(rich->layout().rows.size(), 1u);
    EXPECT_GT(wrapped.height, oneRow.height);
    for (const auto& row : rich->layout().rows)
        EXPECT_LE(row.width, 200);
    // A change of elements is laid out again when read.
    rich->removeElement(5);
    // Elements are removed from the back, so the lower indexes still mean the same elements. Three
    // of the six remain.
    rich->removeElement(4);
    rich->removeElement(3);
    EXPECT_LT(rich->renderedSize().height, wrapped.height);
    rich->removeElement(10);  // past the end: nothing
    EXPECT_EQ(rich->elements().size(), 3u);
}

TEST_F(RichTextTest, EmptyTextTakesNoRoom) {
    auto rich = RichText::create();
    EXPECT_EQ(rich->renderedSize(), (Size{0, 0}));
    rich->pushBackElement(text(""));
    // An element without characters must not open a row, which would add a line height.
    EXPECT_EQ(rich->renderedSize(), (Size{0, 0}));
}

}  // namespace
