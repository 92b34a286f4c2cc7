#include "app/assets/ResourcePath.h"

#include <algorithm>

#include "engine/core/Log.h"

bool ResourcePath::isInside(std::string_view name) {
    if (name.starts_with('#')) name.remove_prefix(1);
    if (name.starts_with('/') || name.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool ResourcePath::accept(std::string_view name, std::string_view use) {
    if (isInside(name)) return true;
    engine::log("assets: refused the ", use, " \"", name, "\": it leads outside the resource folders");
    return false;
}
