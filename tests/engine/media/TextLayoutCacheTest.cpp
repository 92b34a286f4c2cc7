// The text layout cache: a layout from it is the one a fresh measuring gives, a label is measured once
// however its decorations are set, and fonts changing empty it.

#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/media/TextLayout.h"
#include "engine/media/TextLayoutCache.h"
#include "engine/ui/Label.h"

namespace text_test {
namespace {

using engine::TextLayoutCache;

// The cache is one instance shared by the whole process, so tests here clear it first or compare
// measured() with an earlier reading; none of them expects an absolute count.
class TextLayoutCacheTest : public TextTest {
  protected:
    TextLayoutCache& layouts = TextLayoutCache::instance();
};

// Floats are compared exactly, since a cached layout must repeat the fresh one to the bit. The
// line count is asserted before the loop because the loop indexes b.lines by a's size.
void expectSameLayout(const engine::TextLayoutResult& a, const engine::TextLayoutResult& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.textWidth, b.textWidth);
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        EXPECT_EQ(a.lines[i].text, b.lines[i].text) << i;
        EXPECT_EQ(a.lines[i].width, b.lines[i].width) << i;
        EXPECT_EQ(a.lines[i].x, b.lines[i].x) << i;
        EXPECT_EQ(a.lines[i].top, b.lines[i].top) << i;
    }
}

TEST_F(TextLayoutCacheTest, ACachedLayoutIsTheFreshOneWhateverItsPlacing) {
    const engine::Font& font = cache.fallback(22);
    const std::string text = "The fleet sails at dawn 舰队出发\nsecond row";
    struct Placing {
        float box;
        engine::TextAlignH align;
        float outline, shadowX;
    };
    for (const Placing p :
         {Placing{0, engine::TextAlignH::Left, 0, 0}, Placing{0, engine::TextAlignH::Left, 2, 3},
          Placing{120, engine::TextAlignH::Center, 0, 0}, Placing{120, engine::TextAlignH::Right, 1, -2}}) {
        engine::TextLayoutOptions options;
        options.boxWidth = p.box;
        options.alignH = p.align;
        options.outlineWidth = p.outline;
        options.shadowX = p.shadowX;
        // Without this, `fresh` could itself come from the entry left by the turn before, which
        // has the same text, font and often the same width.
        layouts.clear();
        const auto fresh = engine::TextLayout::layout(text, font, options);
        // Read after the fresh layout, so that its own measuring is not counted against the cached
        // one.
        const std::size_t measuredBefore = layouts.measured();
        const auto cached = engine::TextLayout::layout(text, font, options);
        EXPECT_EQ(layouts.measured(), measuredBefore) << "the second layout measures nothing";
        expectSameLayout(cached, fresh);
    }
    // The text has one line break and so makes two rows when unwrapped; more than two shows that
    // the width of 60 was applied.
    engine::TextLayoutOptions wrapped;
    wrapped.boxWidth = 60;
    const auto narrow = engine::TextLayout::layout(text, font, wrapped);
    EXPECT_GT(narrow.lines.size(), 2u) << "another wrap width is another entry";
    EXPECT_GT(engine::TextLayout::layout(text, cache.fallback(30)).lines.front().width,
              engine::TextLayout::layout(text, font).lines.front().width)
        << "another size is another entry";
}

TEST_F(TextLayoutCacheTest, ALabelIsMeasuredOnceWhenItsShadowAndOutlineAreSet) {
    layouts.clear();
    // Creating the label, then setting its shadow and its outline, may add one measuring in all:
    // decorations change the placing, not the measured text.
    const std::size_t before = layouts.measured();
    auto label = engine::Label::create("Admiral 提督", "", 24);
    label->enableShadow({0, 0, 0, 255}, {2, -2});
    label->enableOutline({10, 10, 10, 255}, 2);
    EXPECT_EQ(layouts.measured(), before + 1);
    label->setString("Captain");
    EXPECT_EQ(layouts.measured(), before + 2) << "a new text is measured";
}

TEST_F(TextLayoutCacheTest, ChangingTheFontsEmptiesIt) {
    engine::TextLayout::layout("Harbour", cache.fallback(20));
    // An entry must exist first, or the check for emptiness after the reset would prove nothing.
    ASSERT_GT(layouts.size(), 0u);
    cache.reset();
    EXPECT_EQ(layouts.size(), 0u);
    engine::TextLayout::layout("Harbour", cache.fallback(20));
    ASSERT_GT(layouts.size(), 0u);
    cache.setFallbackPath(engine::FontCache::kSystemFontPath);
    EXPECT_EQ(layouts.size(), 0u);
}

TEST_F(TextLayoutCacheTest, ItHoldsABoundedNumberOfLayouts) {
    const engine::Font& font = cache.fallback(12);
    // Each number is a different text, so this asks for ten more entries than the cache may hold.
    // Only the bound is checked, not which entries are given up.
    for (std::size_t i = 0; i < TextLayoutCache::kMaxEntries + 10; ++i)
        engine::TextLayout::layout(std::to_string(i), font);
    EXPECT_LE(layouts.size(), TextLayoutCache::kMaxEntries);
}

}  // namespace
}  // namespace text_test
