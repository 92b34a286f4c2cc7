#pragma once
// JSON encode and decode, and the client's one number text: the shortest decimal form with at most 14
// significant digits, whole numbers without a point (12, not 12.0), so 0.1 * 3 * 100 reads 30.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string numberText(double value);

// Compact JSON in which every floating-point number is written as numberText.
std::string encodeJson(const nlohmann::json& value);

// The decoded value, or nothing when `text` is not valid JSON.
std::optional<nlohmann::json> decodeJson(std::string_view text);

}  // namespace engine
