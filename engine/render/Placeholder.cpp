/*
 * Sorts a picture name into icon or plain picture by finding "icon" anywhere in it, in upper or
 * lower case.
 */
#include "engine/render/Placeholder.h"

#include <algorithm>
#include <cctype>

namespace engine {

PlaceholderKind Placeholder::kindOfPicture(std::string_view pictureName) {
    constexpr std::string_view kIcon = "icon";
    // The cast to unsigned char matters, since tolower is undefined for negative values.
    auto found = std::search(pictureName.begin(), pictureName.end(), kIcon.begin(), kIcon.end(),
                             [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return found == pictureName.end() ? PlaceholderKind::Picture : PlaceholderKind::Icon;
}

}  // namespace engine
