/*
 * Percent-encodes text byte by byte, decodes it again, and joins pairs into a query. Keys and
 * values are encoded before joining, so an '&' or '=' inside them cannot pass for a separator.
 */
#include "engine/core/UrlEncoding.h"

namespace engine {
namespace {
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // A plain char may be negative above 0x7f, and c >> 4 would then be no index into kHex.
        // The UTF-8 bytes c3 a9 become %C3%A9.
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string urlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must be there: "%41" gives 4 * 16 + 1 = 65, 'A', while "%4" at the end or
        // "%zz" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        // A literal plus survives the round trip, since urlEncode writes it as %2B.
        out += text[i] == '+' ? ' ' : text[i];
    }
    return out;
}

std::string urlQuery(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out;
    for (const auto& [key, value] : pairs) {
        if (!out.empty()) out += '&';
        out += urlEncode(key);
        out += '=';
        out += urlEncode(value);
    }
    return out;
}

}  // namespace engine
