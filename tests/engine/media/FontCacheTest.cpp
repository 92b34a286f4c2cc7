/*
 * Checks how the font cache turns a name and a size into a font: a font file found through the
 * resource paths, otherwise the system font, and estimated sizes when even that cannot be opened.
 * The tests use the cache and the collected log lines of their base fixture, and compare addresses
 * to see whether a font is shared. A plain font name falls back silently, while a file that is
 * missing or unreadable is reported once.
 */
#include <filesystem>

#include "engine/media/FontTrueType.h"
#include "engine/media/TextTestSupport.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class FontCacheTest : public text_test::TextTest {};

TEST_F(FontCacheTest, NamesThatAreNoFileMeanTheSystemFontWithoutComplaint) {
    for (const char* name : {"", "Arial", "Helvetica"}) {
        const Font& font = cache.trueType(name, 24);
        EXPECT_EQ(font.path(), FontCache::kSystemFontPath) << name;
        EXPECT_NE(dynamic_cast<const FontTrueType*>(&font), nullptr) << name;
        // The same address means the name led to the shared fallback and not to a second copy of
        // it.
        EXPECT_EQ(&font, &cache.fallback(24)) << name;
    }
    EXPECT_TRUE(logs.empty());
    // Sizes below 1 are raised to 1, for zero and negative requests alike.
    EXPECT_EQ(cache.trueType("Arial", 0).pointSize(), 1);
    EXPECT_EQ(cache.trueType("Arial", -5).pointSize(), 1);
}

TEST_F(FontCacheTest, MissingOrUnreadableFilesFallBackAndAreLoggedOnce) {
    testing_support::TempDir dir;
    const std::string garbage = dir.write("broken.ttf", "this is not a font").string();
    const std::string text = "Fleet 舰队 42";
    for (const std::string& name :
         {std::string("languageRes/hk/Arial.ttf"), garbage, std::string("/no/such.ttc")}) {
        // Size 24 comes twice and 30 once, so the single log line expected below covers both a
        // repeated request and a new size.
        for (int size : {24, 30, 24}) {
            const Font& font = cache.trueType(name, size);
            EXPECT_EQ(font.path(), FontCache::kSystemFontPath) << name;
            EXPECT_EQ(font.pointSize(), size) << name;
            EXPECT_EQ(font.measure(text), cache.fallback(size).measure(text)) << name;
        }
        EXPECT_EQ(logsMentioning(name), 1) << name;
    }
}

TEST_F(FontCacheTest, FindsFontFilesThroughTheResourcePaths) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "languageRes/cn");
    // The link offers a real font under a resource name without copying it. The path check below
    // then tells this font from the fallback, though both have the same contents.
    std::filesystem::create_symlink(FontCache::kSystemFontPath, dir.path() / "languageRes/cn/Edition.ttc");
    FileUtils::instance().setResourceRoot(dir.path());

    const Font& font = cache.font("languageRes/cn/Edition.ttc", 22);
    EXPECT_EQ(font.path(), (dir.path() / "languageRes/cn/Edition.ttc").string());
    EXPECT_EQ(&font, &cache.font("languageRes/cn/Edition.ttc", 22));
    EXPECT_TRUE(logs.empty());
}

TEST_F(FontCacheTest, MetricsGrowWithSizeAndRepeatAfterReopening) {
    const std::string text = "Admiral 海军上将";
    struct Metrics {
        int lineHeight, ascent, width;
        bool operator==(const Metrics&) const = default;
    };
    // Asks the cache for the font on every call, so no reference is held across the `reset` below.
    auto metricsAt = [&](int size) {
        const Font& font = cache.fallback(size);
        return Metrics{font.lineHeight(), font.ascent(), font.measure(text)};
    };
    std::vector<Metrics> first;
    for (int size : {16, 24, 40})
        first.push_back(metricsAt(size));
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_GT(first[i].ascent, 0);
        EXPECT_LT(first[i].ascent, first[i].lineHeight);
        if (i > 0) {
            EXPECT_GT(first[i].lineHeight, first[i - 1].lineHeight);
            EXPECT_GT(first[i].width, first[i - 1].width);
        }
    }
    // Makes the second round open its fonts again; without it the comparison would only read the
    // same objects twice.
    cache.reset();
    std::vector<Metrics> again;
    for (int size : {16, 24, 40})
        again.push_back(metricsAt(size));
    EXPECT_EQ(first, again);
}

TEST_F(FontCacheTest, WithoutTheSystemFontSizesAreEstimated) {
    cache.setFallbackPath("/no/such/font.ttc");
    const Font& font = cache.trueType("languageRes/hk/Arial.ttf", 20);
    EXPECT_TRUE(font.path().empty());
    // The estimate gives a Latin letter half the size and an ideograph the full size: at 20, "ab"
    // is 2 * 10 and "中文" is 2 * 20. The line height of 24 is 1.2 times the size.
    EXPECT_EQ(font.measure("ab"), 20);
    EXPECT_EQ(font.measure("中文"), 40);
    EXPECT_EQ(font.lineHeight(), 24);
    EXPECT_EQ(logsMentioning("estimated"), 1);
    cache.trueType("Arial", 30);
    // Another name and another size bring no second report of the estimate.
    EXPECT_EQ(logsMentioning("estimated"), 1);
}

}  // namespace
