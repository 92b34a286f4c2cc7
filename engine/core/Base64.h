#pragma once
// Base64 of RFC 4648 with padding.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string base64Encode(std::string_view bytes);
// The bytes, or nothing when `text` is not padded Base64.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine
