/*
 * Separates a design name's leading adaptation code from the field name by testing fixed character
 * positions.
 */
#include "app/core/ui/layout/LayoutName.h"

namespace {
bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
}  // namespace

std::string_view LayoutName::codePrefix(std::string_view designName) {
    // The length is tested first so that index 3 exists. "XYN_" alone passes, and its field name
    // is then empty.
    if (designName.size() < 4 || designName[3] != '_') return {};
    for (int i = 0; i < 3; ++i)
        if (!isAsciiLetter(designName[i])) return {};
    return designName.substr(0, 3);
}

std::string LayoutName::fieldName(std::string_view designName) {
    if (codePrefix(designName).empty()) return std::string(designName);
    std::size_t start = 4;
    while (start < designName.size() && (designName[start] == ' ' || designName[start] == '\t'))
        ++start;
    return std::string(designName.substr(start));
}

bool LayoutName::isRedPoint(std::string_view designName) {
    return designName.starts_with("REDPOINT_");
}
