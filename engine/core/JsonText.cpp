#include "engine/core/JsonText.h"

#include <cmath>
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
void write(const nlohmann::json& v, std::string& out) {
    switch (v.type()) {
        case nlohmann::json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                first = false;
                out +=
                    nlohmann::json(it.key()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
        default:
            out += v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// Whether the brackets of `text` open more than `limit` levels at some point. Exact for valid JSON, where
// a bracket is structure unless it stands in a string; for anything else the parser's verdict follows.
// The parser's own callback sees the depth as well, but it makes decoding several times slower.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
}  // namespace

std::string encodeJson(const nlohmann::json& value) {
    std::string out;
    write(value, out);
    return out;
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
