#pragma once
// Tolerant readers of JSON that comes from outside the client: server replies, chat messages, HTTP
// bodies, the native side, data files. Each answers the value when it is of the wanted kind and the
// caller's default otherwise; none throws.
//
// A number becomes a whole number only through `wholeNumber`, which keeps to the whole numbers a double
// holds exactly (2^53 either way, where every JSON reader still agrees on the value). A number beyond
// them, such as 1e19 or 9223372036854775807, is out of range: the reader answers its default and logs one
// line naming the field, so no conversion of outside data is ever undefined and no wrapped value goes on.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 2^53: the largest magnitude of a whole number read from outside.
inline constexpr double kWholeNumberLimit = 9007199254740992.0;

// `value` without its fraction (toward zero), or nothing, with one log line naming `field` when one is
// given, when it is not finite or beyond kWholeNumberLimit.
std::optional<long long> wholeNumber(double value, std::string_view field = {});

// The value under `key` of an object; null when `object` is no object or lacks the key.
const nlohmann::json& member(const nlohmann::json& object, std::string_view key);

// A finite number (JSON text holds no other, but values built in the client may); texts, booleans and
// null are no numbers.
std::optional<double> numberOf(const nlohmann::json& value);
double numberOr(const nlohmann::json& value, double fallback);
// A number, or a text that holds one decimal number and nothing else.
std::optional<double> numberOrTextOf(const nlohmann::json& value);
// numberOrTextOf, or `fallback` for anything else: the reader of server figures that come either way.
double numberOrTextOr(const nlohmann::json& value, double fallback);

// A number taken through wholeNumber; `field` names the value in the log line of an out-of-range one.
std::optional<long long> wholeOf(const nlohmann::json& value, std::string_view field = {});
long long wholeOr(const nlohmann::json& value, long long fallback, std::string_view field = {});
// A number or a text that holds one (numberOrTextOf), taken through wholeNumber.
std::optional<long long> wholeOrTextOf(const nlohmann::json& value, std::string_view field = {});

std::optional<std::string> textOf(const nlohmann::json& value);
std::string textOr(const nlohmann::json& value, std::string_view fallback = {});

bool boolOr(const nlohmann::json& value, bool fallback);

// The value itself when it is an array (an object), else an empty one.
const nlohmann::json& arrayOr(const nlohmann::json& value);
const nlohmann::json& objectOr(const nlohmann::json& value);

// A value as the text that goes into a query or a label: a text as it stands, a number in the client's
// number text (numberText), a boolean as "true" or "false"; empty for anything else.
std::string valueText(const nlohmann::json& value);

}  // namespace engine
