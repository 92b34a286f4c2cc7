/*
 * Loads the shipped picture sizes through the app's own loader and compares the process-wide store
 * with the JSON file itself, first by entry count and then by one known picture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ConfigFixture.h"
#include "app/config/PictureSizeTable.h"
#include "engine/media/PictureSizes.h"

namespace {

TEST_F(ConfigTest, TheShippedPictureSizeTableLoadsWithEveryEntry) {
    std::ifstream file(shippedResources() / "config/pictureSizes.json");
    const auto shipped = nlohmann::json::parse(file);
    loadPictureSizeTable();
    EXPECT_FALSE(logged("picture sizes"));
    EXPECT_EQ(engine::PictureSizes::instance().size(), shipped.size());
    EXPECT_EQ(engine::PictureSizes::instance().find("languageRes/en/loadingBg.jpg"),
              (engine::Size{640, 960}));
    // The store is shared by the whole process, so it is reset before other tests use it.
    engine::PictureSizes::instance().reset();
}

}  // namespace
