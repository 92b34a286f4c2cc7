#include "engine/core/JsonText.h"

#include "engine/core/JsonScan.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace engine {

std::string numberText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    double rounded = std::strtod(buf, nullptr);
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e21) {
        std::snprintf(buf, sizeof buf, "%.0f", rounded);
        // -0 reads as 0
        if (buf[0] == '-' && buf[1] == '0' && buf[2] == '\0') return "0";
    }
    return buf;
}

namespace {

// Whether the library would write `text` between its quotes as it stands: printable ASCII without a quote or
// a backslash. Anything else (escapes, UTF-8 checked and mended) is left to the library.
bool plainText(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') return false;
    }
    return true;
}

template <class Number>
void appendNumber(Number number, std::string& out) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, written.ptr);
}

void writeLibrary(const nlohmann::json& v, std::string& out) {
    out += v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void write(const nlohmann::json& v, std::string& out) {
    switch (v.type()) {
        case nlohmann::json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                first = false;
                appendJsonString(it.key(), out);
                out += ':';
                write(it.value(), out);
            }
            out += '}';
            break;
        }
        case nlohmann::json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& item : v) {
                if (!first) out += ',';
                first = false;
                write(item, out);
            }
            out += ']';
            break;
        }
        case nlohmann::json::value_t::number_float: {
            double d = v.get<double>();
            // JSON has no text for these; null is what a reader can take.
            out += std::isfinite(d) ? numberText(d) : "null";
            break;
        }
        case nlohmann::json::value_t::string:
            appendJsonString(v.get_ref<const std::string&>(), out);
            break;
        case nlohmann::json::value_t::number_integer:
            appendNumber(v.get<std::int64_t>(), out);
            break;
        case nlohmann::json::value_t::number_unsigned:
            appendNumber(v.get<std::uint64_t>(), out);
            break;
        case nlohmann::json::value_t::boolean:
            out += v.get<bool>() ? "true" : "false";
            break;
        case nlohmann::json::value_t::null:
            out += "null";
            break;
        default:
            writeLibrary(v, out);
    }
}

}  // namespace

// Exact for valid JSON, where a bracket is structure unless it stands in a string; for anything else the
// parser's verdict follows. The parser's own callback sees the depth as well, but it makes decoding several
// times slower.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool deeper = false;
    forEachOutsideStrings(text, [&](std::size_t, char c) {
        if (c == '[' || c == '{')
            deeper = ++depth > limit;
        else if (c == ']' || c == '}')
            --depth;
        return !deeper;
    });
    return deeper;
}

std::string encodeJson(const nlohmann::json& value) {
    std::string out;
    write(value, out);
    return out;
}

void appendJson(const nlohmann::json& value, std::string& out) {
    write(value, out);
}

void appendJsonString(std::string_view text, std::string& out) {
    if (!plainText(text)) return writeLibrary(nlohmann::json(text), out);
    out += '"';
    out += text;
    out += '"';
}

std::optional<nlohmann::json> decodeJson(std::string_view text, std::string* problem) {
    if (nestsDeeperThan(text, kMaxJsonDepth)) {
        if (problem) *problem = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        if (problem) *problem = "not valid JSON";
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
