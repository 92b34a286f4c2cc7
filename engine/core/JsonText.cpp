#include "engine/core/JsonText.h"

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
// A strict reader of RFC 8259 JSON that builds the library's values as the library's own parser does
// (the same numbers, strings and objects, the last of two equal keys kept), without its lexer's copy of
// every character read; the depth is bounded before it runs.
class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    std::optional<nlohmann::json> document() {
        // A byte order mark before the document is passed over, as the library does.
        if (literal("\xEF")) {
            if (!literal("\xBB\xBF")) return std::nullopt;
        }
        nlohmann::json value;
        if (!read(value)) return std::nullopt;
        skipSpace();
        if (at_ != end_) return std::nullopt;
        return value;
    }

  private:
    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t'))
            ++at_;
    }

    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    bool read(nlohmann::json& value) {
        skipSpace();
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return readObject(value);
            case '[':
                return readArray(value);
            case '"': {
                std::string text;
                if (!readString(text)) return false;
                value = std::move(text);
                return true;
            }
            case 't':
                value = true;
                return literal("true");
            case 'f':
                value = false;
                return literal("false");
            case 'n':
                value = nullptr;
                return literal("null");
            default:
                return readNumber(value);
        }
    }

    bool readObject(nlohmann::json& value) {
        ++at_;
        value = nlohmann::json::object();
        auto& members = value.get_ref<nlohmann::json::object_t&>();
        skipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            skipSpace();
            if (at_ == end_ || *at_ != '"') return false;
            std::string key;
            if (!readString(key)) return false;
            skipSpace();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            nlohmann::json member;
            if (!read(member)) return false;
            members.insert_or_assign(std::move(key), std::move(member));
            skipSpace();
            if (at_ == end_) return false;
            if (*at_ == '}') {
                ++at_;
                return true;
            }
            if (*at_++ != ',') return false;
        }
    }

    bool readArray(nlohmann::json& value) {
        ++at_;
        value = nlohmann::json::array();
        auto& items = value.get_ref<nlohmann::json::array_t&>();
        skipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            if (!read(items.emplace_back())) return false;
            skipSpace();
            if (at_ == end_) return false;
            if (*at_ == ']') {
                ++at_;
                return true;
            }
            if (*at_++ != ',') return false;
        }
    }

    // The length of the well-formed UTF-8 sequence at `at`, or 0.
    std::size_t utf8Length(const char* at) const {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(at[i]); };
        const auto left = static_cast<std::size_t>(end_ - at);
        const unsigned char lead = byte(0);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return 0;
        }
        if (left < length || byte(1) < low || byte(1) > high) return 0;
        for (std::size_t i = 2; i < length; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
        return length;
    }

    bool hex4(unsigned& code) {
        if (end_ - at_ < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *at_++;
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    static void appendUtf8(unsigned code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool readEscape(std::string& out) {
        if (at_ == end_) return false;
        switch (*at_++) {
            case '"':
                out += '"';
                return true;
            case '\\':
                out += '\\';
                return true;
            case '/':
                out += '/';
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u': {
                unsigned code = 0;
                if (!hex4(code)) return false;
                if (code >= 0xDC00 && code <= 0xDFFF) return false;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    unsigned low = 0;
                    if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
                    at_ += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(code, out);
                return true;
            }
            default:
                return false;
        }
    }

    bool readString(std::string& out) {
        ++at_;
        const char* run = at_;
        while (at_ != end_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                out.append(run, at_);
                ++at_;
                return true;
            }
            if (c == '\\') {
                out.append(run, at_);
                ++at_;
                if (!readEscape(out)) return false;
                run = at_;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++at_;
            } else {
                const std::size_t length = utf8Length(at_);
                if (length == 0) return false;
                at_ += length;
            }
        }
        return false;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    bool readNumber(nlohmann::json& value) {
        const char* start = at_;
        if (at_ != end_ && *at_ == '-') ++at_;
        if (at_ == end_ || !digit(*at_)) return false;
        if (*at_ == '0')
            ++at_;
        else
            while (at_ != end_ && digit(*at_))
                ++at_;
        bool whole = true;
        if (at_ != end_ && *at_ == '.') {
            whole = false;
            ++at_;
            if (at_ == end_ || !digit(*at_)) return false;
            while (at_ != end_ && digit(*at_))
                ++at_;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !digit(*at_)) return false;
            while (at_ != end_ && digit(*at_))
                ++at_;
        }
        // As the library reads them: a whole number is signed when negative and unsigned otherwise, and a
        // floating-point one when it does not fit.
        if (whole) {
            if (*start == '-') {
                std::int64_t number = 0;
                if (std::from_chars(start, at_, number).ec == std::errc()) {
                    value = number;
                    return true;
                }
            } else {
                std::uint64_t number = 0;
                if (std::from_chars(start, at_, number).ec == std::errc()) {
                    value = number;
                    return true;
                }
            }
        }
        double number = 0;
        const auto result = std::from_chars(start, at_, number);
        if (result.ec == std::errc::result_out_of_range) {
            // The library takes strtod's answer: too small a number as what is nearest, too large a
            // number not at all.
            number = std::strtod(std::string(start, at_).c_str(), nullptr);
        } else if (result.ec != std::errc()) {
            return false;
        }
        if (!std::isfinite(number)) return false;
        value = number;
        return true;
    }

    const char* at_;
    const char* end_;
};

}  // namespace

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
    JsonReader reader(text);
    auto value = reader.document();
    if (!value) {
        if (problem) *problem = "not valid JSON";
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
