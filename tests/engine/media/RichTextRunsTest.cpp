/*
 * Checks how runs of coloured text are laid out into rows of positioned pieces. Each test builds
 * its runs, picks a width measured with the same fallback font, and compares the rows with the
 * text that went in. A piece remembers the index of its run, which is how its colour is traced
 * back after wrapping. Because the widths come from the font, the tests do not depend on its exact
 * metrics.
 */
#include "engine/media/RichTextRuns.h"

#include "engine/media/TextTestSupport.h"

using namespace engine;

namespace {

const RichTextColor kRed{255, 0, 0};
const RichTextColor kGreen{0, 255, 0};

class RichTextRunsTest : public text_test::TextTest {
  protected:
    // Members of the base class are built before this one, so `cache` can already be used here.
    const Font& font = cache.fallback(22);
    float lineHeight() const { return static_cast<float>(font.lineHeight()); }

    static std::string rowText(const RichTextRow& row) {
        std::string out;
        for (const auto& piece : row.pieces)
            out += piece.text;
        return out;
    }

    // Pieces follow each other without gaps, carry their run's colour, and add up to the row's width.
    void expectWellFormed(const RichTextLayout& layout, const std::vector<RichTextRun>& runs, float startX) {
        // Expects rows exactly one line height apart and starting at `startX`, so it suits only
        // layouts without line spacing or centring.
        for (std::size_t i = 0; i < layout.rows.size(); ++i) {
            const auto& row = layout.rows[i];
            EXPECT_EQ(row.top, static_cast<float>(i) * (lineHeight()));
            EXPECT_EQ(row.baseline, row.top + static_cast<float>(font.ascent()));
            float x = startX;
            for (const auto& piece : row.pieces) {
                ASSERT_LT(piece.run, runs.size());
                EXPECT_FALSE(piece.text.empty());
                EXPECT_EQ(piece.color, runs[piece.run].color) << piece.text;
                // A piece has to be a stretch of its own run's text, so none may span two runs
                // even where the colours agree.
                EXPECT_NE(runs[piece.run].text.find(piece.text), std::string::npos) << piece.text;
                // Exact comparison of floats works here because the widths come from whole
                // numbers.
                EXPECT_EQ(piece.x, x) << piece.text;
                EXPECT_EQ(piece.width, static_cast<float>(font.measure(piece.text))) << piece.text;
                x += piece.width;
            }
            EXPECT_EQ(row.width, x - startX);
        }
    }
};

TEST_F(RichTextRunsTest, ARunBreaksAcrossRows) {
    const std::vector<RichTextRun> runs = {
        {"Reward: ", std::nullopt}, {"Golden Anchor of the Grand Fleet", kRed}, {" for you", std::nullopt}};
    // Leaves 4 pixels to spare, so the row fits up to "Anchor" but not the next word.
    const float width = static_cast<float>(font.measure("Reward: Golden Anchor")) + 4;
    auto layout = RichTextRuns::layout(runs, font, {width});

    ASSERT_GE(layout.rows.size(), 3u);
    EXPECT_EQ(layout.width, width);
    EXPECT_EQ(layout.height, static_cast<float>(layout.rows.size()) * lineHeight());
    expectWellFormed(layout, runs, 0);
    // The space at the break is dropped, so the row ends with the word itself.
    EXPECT_EQ(rowText(layout.rows[0]), "Reward: Golden Anchor");
    ASSERT_EQ(layout.rows[0].pieces.size(), 2u);
    EXPECT_EQ(layout.rows[0].pieces[1].text, "Golden Anchor");
    EXPECT_EQ(layout.rows[1].pieces[0].color, kRed);
    // The second row begins in the middle of run 1 and must still carry that run's index and
    // colour.
    EXPECT_EQ(layout.rows[1].pieces[0].run, 1u);

    std::string all;
    for (const auto& row : layout.rows) {
        EXPECT_LE(row.width, width) << rowText(row);
        // Puts back one space for each break, so the comparison below shows that no word was lost,
        // doubled or cut.
        all += (all.empty() ? "" : " ") + rowText(row);
    }
    EXPECT_EQ(all, "Reward: Golden Anchor of the Grand Fleet for you");
}

TEST_F(RichTextRunsTest, AWordSplitOverRunsStaysWhole) {
    // "bb" and "cc" touch without a space and so form one word; the border between runs is no
    // place to break.
    const std::vector<RichTextRun> runs = {{"aaaa bb", std::nullopt}, {"cc", kGreen}, {" d", std::nullopt}};
    const float width = static_cast<float>(font.measure("bbcc d")) + 1;
    // Guards the setup: if "aaaa" alone did not fit, the expected two rows would mean nothing.
    ASSERT_LT(static_cast<float>(font.measure("aaaa")), width);
    auto layout = RichTextRuns::layout(runs, font, {width});
    ASSERT_EQ(layout.rows.size(), 2u);
    expectWellFormed(layout, runs, 0);
    EXPECT_EQ(rowText(layout.rows[0]), "aaaa");
    ASSERT_EQ(layout.rows[1].pieces.size(), 3u);
    EXPECT_EQ(layout.rows[1].pieces[0].text, "bb");
    EXPECT_EQ(layout.rows[1].pieces[1].text, "cc");
    EXPECT_EQ(layout.rows[1].pieces[1].color, kGreen);
    EXPECT_EQ(layout.rows[1].pieces[2].text, " d");
}

TEST_F(RichTextRunsTest, WithoutWidthEachParagraphIsOneRow) {
    // Joined, the runs read "first\nsecond\n", which makes three paragraphs, the last one empty
    // but still given a row.
    const std::vector<RichTextRun> runs = {
        {"first\nsec", std::nullopt}, {"", kRed}, {"ond", kRed}, {"\n", std::nullopt}};
    auto layout = RichTextRuns::layout(runs, font);
    ASSERT_EQ(layout.rows.size(), 3u);
    expectWellFormed(layout, runs, 0);
    EXPECT_EQ(rowText(layout.rows[0]), "first");
    ASSERT_EQ(layout.rows[1].pieces.size(), 2u);
    // The empty run gives no piece yet keeps its index, so "ond" belongs to run 2 and not 1.
    EXPECT_EQ(layout.rows[1].pieces[1].run, 2u);
    EXPECT_TRUE(layout.rows[2].pieces.empty());
    // With no width given, the layout is as wide as its widest row; with one given, it reports
    // that width, even when it has no rows, as below.
    EXPECT_EQ(layout.width, std::max(layout.rows[0].width, layout.rows[1].width));
    EXPECT_EQ(layout.height, 3 * lineHeight());

    auto empty = RichTextRuns::layout({{"", kRed}}, font, {300});
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.height, 0);
    EXPECT_EQ(empty.width, 300);
}

TEST_F(RichTextRunsTest, CjkRunsWrapWithSpacingAndAlignment) {
    const std::vector<RichTextRun> runs = {
        {"恭喜指挥官", std::nullopt}, {"获得传奇战舰", kRed}, {"，请前往船坞查看。", std::nullopt}};
    RichTextOptions options;
    // Room for seven characters, so the first break falls inside the second run and not at its
    // border.
    options.width = static_cast<float>(font.measure("恭喜指挥官获得")) + 1;
    options.lineSpacing = 6;
    options.align = TextAlignH::Center;
    auto layout = RichTextRuns::layout(runs, font, options);
    ASSERT_GE(layout.rows.size(), 3u);
    const auto rows = static_cast<float>(layout.rows.size());
    // Spacing goes between rows only: three rows take three line heights plus 2 * 6.
    EXPECT_EQ(layout.height, rows * lineHeight() + (rows - 1) * 6);
    std::string all;
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        const auto& row = layout.rows[i];
        EXPECT_EQ(row.top, static_cast<float>(i) * (lineHeight() + 6));
        EXPECT_LE(row.width, options.width);
        ASSERT_FALSE(row.pieces.empty());
        EXPECT_EQ(row.pieces.front().x, (options.width - row.width) / 2);
        // A search from the back limited to position 0 finds the comma only at the very start,
        // where it must not stand after a break.
        EXPECT_NE(row.pieces.front().text.rfind("，", 0), 0u) << "a row starts with a comma";
        // Joined without spaces, unlike the English text, because breaks between ideographs remove
        // nothing.
        all += rowText(row);
    }
    EXPECT_EQ(all, "恭喜指挥官获得传奇战舰，请前往船坞查看。");
    EXPECT_EQ(rowText(layout.rows[0]), "恭喜指挥官获得");
    EXPECT_EQ(layout.rows[0].pieces[1].color, kRed);
}

}  // namespace
