/*
 * Reads JSON values by checking their kind before taking them, so a mismatch becomes an empty
 * optional or a fallback instead of an exception. The number readers build on numberOf and
 * numberOrTextOf, and the whole-number ones pass the result on to wholeNumber. Readers that return
 * references point into their argument or at a shared static value, so the argument must outlive
 * the result.
 */
#include "engine/core/JsonRead.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<long long> wholeNumber(double value, std::string_view field) {
    // The range is checked before the cast, because casting a double that long long cannot hold is
    // undefined. Truncation turns -2.7 into -2.
    if (std::isfinite(value) && std::fabs(value) <= kWholeNumberLimit)
        return static_cast<long long>(std::trunc(value));
    if (field.empty())
        log("a whole number out of range (", numberText(value), "); the default is taken");
    else
        log("\"", field, "\" holds a whole number out of range (", numberText(value),
            "); the default is taken");
    return std::nullopt;
}

const nlohmann::json& member(const nlohmann::json& object, std::string_view key) {
    static const nlohmann::json null;
    // A null `object` is accepted too, so lookups can be chained: a missing outer key makes the
    // inner lookup null as well.
    if (!object.is_object()) return null;
    auto it = object.find(key);
    return it == object.end() ? null : *it;
}

std::optional<double> numberOf(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

double numberOr(const nlohmann::json& value, double fallback) {
    return numberOf(value).value_or(fallback);
}

std::optional<double> numberOrTextOf(const nlohmann::json& value) {
    if (!value.is_string()) return numberOf(value);
    const auto& text = value.get_ref<const std::string&>();
    double number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The `end` check refuses "12px", where parsing stops at the p. from_chars also reads "inf"
    // and "nan", which the finite check turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double numberOrTextOr(const nlohmann::json& value, double fallback) {
    return numberOrTextOf(value).value_or(fallback);
}

std::optional<long long> wholeOf(const nlohmann::json& value, std::string_view field) {
    auto number = numberOf(value);
    // A value of the wrong kind gives nothing silently; only a number out of range is logged.
    return number ? wholeNumber(*number, field) : std::nullopt;
}

long long wholeOr(const nlohmann::json& value, long long fallback, std::string_view field) {
    return wholeOf(value, field).value_or(fallback);
}

std::optional<long long> wholeOrTextOf(const nlohmann::json& value, std::string_view field) {
    auto number = numberOrTextOf(value);
    // The text "42.9" gives 42, just as the number would.
    return number ? wholeNumber(*number, field) : std::nullopt;
}

std::optional<std::string> textOf(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::string textOr(const nlohmann::json& value, std::string_view fallback) {
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

bool boolOr(const nlohmann::json& value, bool fallback) {
    // No conversion is made: 1 and "true" both give the fallback.
    return value.is_boolean() ? value.get<bool>() : fallback;
}

const nlohmann::json& arrayOr(const nlohmann::json& value) {
    // Static, so that the returned reference stays valid after the call.
    static const nlohmann::json empty = nlohmann::json::array();
    return value.is_array() ? value : empty;
}

const nlohmann::json& objectOr(const nlohmann::json& value) {
    static const nlohmann::json empty = nlohmann::json::object();
    return value.is_object() ? value : empty;
}

std::string valueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Going through double makes 12 and 12.0 both read "12".
    if (value.is_number()) return numberText(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return {};
}

}  // namespace engine
