#pragma once
// Reading the program's source text for the checks that find names in it (RegistryNameCheck,
// HandlerNameCheck).

#include <filesystem>
#include <string>

namespace testing_support {

bool isWordChar(char c);
// The text with its comments blanked out (line breaks kept), so that nothing in a comment counts as a
// call and string literals that hold "//" or "/*" stay whole.
std::string withoutComments(const std::string& text);
std::string readFile(const std::filesystem::path& path);

}  // namespace testing_support
