/*
 * Checks the table that gives a picture's size by its name, without needing the picture itself.
 * Each test loads JSON into the one shared `PictureSizes` instance and then asks for names, while
 * the fixture collects log lines to count the complaints. The tests cover how loosely a name may
 * match, which entries are refused, and what a name without an entry gets.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/PictureSizes.h"
#include "support/FreshProcess.h"

namespace {

using engine::PictureSizes;
using engine::Size;

class PictureSizesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { testing_support::startFresh(); }
    // Counts lines that contain the part, not occurrences; each comparison adds 0 or 1.
    int linesWith(const std::string& part) const {
        int n = 0;
        for (const auto& line : lines)
            n += line.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

TEST_F(PictureSizesTest, ANameFindsItsEntryWhateverItsEndingAndFrameMark) {
    auto& sizes = PictureSizes::instance();
    sizes.load(nlohmann::json::parse(R"({
        "ccs/UiImages/image9/common_btn_close_0.png": [80, 60],
        "ccs/BigImages/commonPanel/PanelCommonBg.jpg": [900, 444.5],
        "languageRes/*/loadingBg.jpg": [640, 960],
        "languageRes/en/logo.png": [300, 120]
    })"),
               "sizes.json");
    struct Case {
        const char* name;
        std::optional<Size> size;
    };
    // The ending is ignored, even a double one such as ".pvr.ccz", and so is a leading "#". The
    // rest has to match from the start of the path: a "ccs/" put before "languageRes" or a bare
    // file name finds nothing. The star stands for the language folder, so "cn" gets 640 by 960.
    const Case cases[] = {
        {"ccs/UiImages/image9/common_btn_close_0.png", Size{80, 60}},
        {"#ccs/UiImages/image9/common_btn_close_0.png", Size{80, 60}},
        {"ccs/BigImages/commonPanel/PanelCommonBg.webp", Size{900, 444.5}},
        {"ccs/BigImages/commonPanel/PanelCommonBg.pvr.ccz", Size{900, 444.5}},
        {"languageRes/cn/loadingBg.webp", Size{640, 960}},
        {"ccs/languageRes/jp/loadingBg.png", std::nullopt},
        // A language's own entry comes before the entry for every language.
        {"languageRes/en/logo.webp", Size{300, 120}},
        {"languageRes/cn/logo.png", std::nullopt},
        {"ccs/UiImages/image9/common_btn_close_1.png", std::nullopt},
        {"common_btn_close_0.png", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sizes.find(c.name), c.size) << c.name;
}

TEST_F(PictureSizesTest, BadEntriesAreLeftOutAndAnUnknownPictureTakesTheDefaultLoggedOnce) {
    auto& sizes = PictureSizes::instance();
    sizes.load(nlohmann::json::parse(R"({"a.png": [10, 20], "b.png": [0, 5], "c.png": "big", "d.png": [1],
                                         "e.png": [3, -4], "f.png": [10, 20, "shiny"], "g.png": [8, 8, 1],
                                         "h.png": [8, 8, "clear", "clear"], "i.png": [30, 30, "clear"]})"),
               "sizes.json");
    // Only a.png and i.png remain. The others fail on a zero or negative side, a value that is no
    // array, a missing side, an unknown or non-text third item, or a fourth item.
    EXPECT_EQ(sizes.size(), 2u);
    // The quotes are part of the search, so only the complaints from loading match, whatever else
    // names the same picture.
    for (const char* bad :
         {"\"b.png\"", "\"c.png\"", "\"d.png\"", "\"e.png\"", "\"f.png\"", "\"g.png\"", "\"h.png\""})
        EXPECT_EQ(linesWith(bad), 1) << bad;
    // A clear picture (a transparent hit area) has its size like any other; only it is marked.
    EXPECT_EQ(sizes.find("#i.webp"), (Size{30, 30}));
    EXPECT_TRUE(sizes.isClear("#i.webp"));
    EXPECT_FALSE(sizes.isClear("a.png"));
    EXPECT_FALSE(sizes.isClear("nobody.png"));
    // Despite its name, this returns the listed size when the table has one, here through a.png.
    EXPECT_EQ(sizes.sizeOfMissing("a.webp"), (Size{10, 20}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sizes.sizeOfMissing("b.png"), PictureSizes::kDefaultSize);
    EXPECT_EQ(linesWith("picture b.png is missing"), 1);

    sizes.load(nlohmann::json::array(), "list.json");
    // A document of the wrong type empties the table; the two entries loaded before do not stay.
    EXPECT_EQ(sizes.size(), 0u);
    EXPECT_EQ(linesWith("list.json is not a JSON object"), 1);
}

}  // namespace
