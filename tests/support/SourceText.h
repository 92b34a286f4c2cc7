#pragma once
// Reading the program's source text for the checks that find names in it (RegistryNameCheck,
// HandlerNameCheck).

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace testing_support {

bool isWordChar(char c);
// The text with its comments blanked out (line breaks kept), so that nothing in a comment counts as a
// call and string literals that hold "//" or "/*" stay whole.
std::string withoutComments(const std::string& text);
std::string readFile(const std::filesystem::path& path);

// Each layout (`.json` file) below `root`, decoded, with its path and its name relative to `relativeTo`;
// a file that is not JSON is named in `unreadable` instead.
using LayoutVisit = std::function<void(const nlohmann::json& layout, const std::filesystem::path& path,
                                       const std::string& file)>;
void forEachLayout(const std::filesystem::path& root, const std::filesystem::path& relativeTo,
                   const LayoutVisit& visit, std::vector<std::string>& unreadable);

}  // namespace testing_support
