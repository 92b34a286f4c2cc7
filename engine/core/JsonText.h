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
// encodeJson written at the end of `out`.
void appendJson(const nlohmann::json& value, std::string& out);
// `text` written as a JSON string at the end of `out`, as encodeJson writes one.
void appendJsonString(std::string_view text, std::string& out);

// The deepest nesting of arrays and objects a decoded document may have. Decoded values are copied,
// written and walked recursively; the bound keeps a hostile reply or file far from the end of the stack.
inline constexpr int kMaxJsonDepth = 512;

// Whether `text` nests arrays and objects deeper than `limit`, strings aside.
bool nestsDeeperThan(std::string_view text, int limit);

// The decoded value, or nothing when `text` is not valid JSON or nests arrays and objects deeper than
// kMaxJsonDepth. `problem`, when given, then receives which of the two it is, worded to follow "is"
// ("not valid JSON", "JSON nested deeper than 512 levels").
std::optional<nlohmann::json> decodeJson(std::string_view text, std::string* problem = nullptr);

}  // namespace engine
