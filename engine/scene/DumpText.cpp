/*
 * Serialises the text as a compact JSON string, leaving non-ASCII characters readable rather than
 * escaped.
 */
#include "engine/scene/DumpText.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string dumpQuoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
