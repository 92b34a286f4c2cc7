#pragma once
// Reads XML property lists (the ".plist" form of sprite-sheet descriptions) into JSON values: dict to
// object, array to array, string, integer, real, true and false as themselves, date and data as text.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace engine {

// The list's top value, or nothing when the text is no well-formed property list.
std::optional<nlohmann::json> parsePropertyList(std::string_view xml);

}  // namespace engine
