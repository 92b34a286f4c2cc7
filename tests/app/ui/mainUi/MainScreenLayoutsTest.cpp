// The main screens' layout files: every node that shows a picture gives its size, so that without the art
// each placeholder stands at its design size.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// The pictured nodes of a layout record without a `size`, as "file: name".
void unsized(const nlohmann::json& node, const std::string& file, std::vector<std::string>& found) {
    if (!node.is_object()) return;
    const bool pictured = node.contains("picture") || node.contains("normal");
    if (pictured && !node.contains("size")) found.push_back(file + ": " + node.value("name", "?"));
    if (node.contains("children"))
        for (const auto& child : node["children"])
            unsized(child, file, found);
}

TEST(MainScreenLayouts, EveryPicturedNodeOfTheMainScreensGivesItsSize) {
    std::vector<std::string> found;
    int files = 0;
    for (const char* folder : {"mainUi", "mainUiFeeling", "activationCode"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(FLEET_SOURCE_DIR) + "/res/ccs/ui/" + folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const auto layout = nlohmann::json::parse(in);
            unsized(layout["root"], entry.path().filename().string(), found);
            ++files;
        }
    }
    EXPECT_GT(files, 0) << "the walk found the layouts";
    EXPECT_TRUE(found.empty()) << testing::PrintToString(found);
}

}  // namespace
