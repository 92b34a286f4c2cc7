/*
 * Turns the entries of one JSON object into typed, checked values. The typed getters look their
 * key up through value(), which also notes it as read, then test the JSON type and any bounds, and
 * either return an optional or throw through fail(). Lists of numbers go through numbers(), whose
 * length check lets vec2, size, colour and rect index the result directly. unreadKeys() compares
 * the record with the keys noted so far, so it has to be called after the getters have run.
 */
#include "app/core/ui/layout/LayoutReader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

LayoutReader::LayoutReader(const nlohmann::json& record, std::string where)
    : record_(record), where_(std::move(where)) {
    // The record is held by reference and read_ keeps addresses of its keys, so the record must
    // outlive the reader and must not be changed while the reader is in use.
    if (!record_.is_object()) throw LayoutFormatError(where_ + " is not a record");
}

// Does not note the key as read: a key that is only tested here still turns up in unreadKeys().
bool LayoutReader::has(std::string_view key) const {
    auto it = record_.find(key);
    return it != record_.end() && !it->is_null();
}

const nlohmann::json* LayoutReader::value(std::string_view key) {
    auto it = record_.find(key);
    if (it == record_.end()) return nullptr;
    const std::string* own = &it.key();
    // The key's address inside the record stands for the key, and the search keeps a second read
    // from adding it again. This comes before the null test, so a key present with a null value
    // counts as read although the getter returns nothing.
    if (std::find(read_.begin(), read_.end(), own) == read_.end()) read_.push_back(own);
    if (it->is_null()) return nullptr;
    return &*it;
}

void LayoutReader::fail(std::string_view key, const std::string& what) const {
    throw LayoutFormatError(where_ + ": \"" + std::string(key) + "\" " + what);
}

std::optional<double> LayoutReader::number(std::string_view key) {
    const auto* v = value(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) fail(key, "must be a number");
    double d = v->get<double>();
    if (!std::isfinite(d)) fail(key, "must be a finite number");
    return d;
}

std::optional<int> LayoutReader::integer(std::string_view key) {
    // Both bounds fit a 32-bit int, so the cast in the ranged overload stays defined for this one
    // too.
    return integer(key, -1000000000, 1000000000);
}

std::optional<int> LayoutReader::integer(std::string_view key, int low, int high) {
    auto d = number(key);
    if (!d) return std::nullopt;
    // Tested on the double, before the cast, so that nothing is cut off or overflows: 3.0 is
    // accepted as 3, while 3.5 fails because its floor is 3.
    if (*d != std::floor(*d) || *d < low || *d > high)
        fail(key, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(*d);
}

std::optional<bool> LayoutReader::boolean(std::string_view key) {
    const auto* v = value(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) fail(key, "must be true or false");
    return v->get<bool>();
}

std::optional<std::string> LayoutReader::text(std::string_view key) {
    const auto* v = value(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) fail(key, "must be a text");
    return v->get<std::string>();
}

bool LayoutReader::isSafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos || path.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    // Each pass takes the text between two slashes, so ".." is refused only as a whole segment:
    // "ui/../a.png" gives "ui", then "..", and fails, while "ui/a..b.png" passes. A trailing slash
    // leaves start equal to the size, which gives one empty last segment before the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> LayoutReader::resourcePath(std::string_view key) {
    auto t = text(key);
    // An empty text has to leave here, because isSafeResourcePath refuses an empty path and the
    // layout would fail to load.
    if (!t || t->empty()) return std::nullopt;
    if (!isSafeResourcePath(*t)) fail(key, "must be a relative path inside the package");
    return t;
}

std::vector<double> LayoutReader::numbers(std::string_view key, const nlohmann::json& list, std::size_t low,
                                          std::size_t high) {
    // Callers index the result without checks of their own, so the bounds given here must cover
    // the indexes they use.
    if (!list.is_array() || list.size() < low || list.size() > high)
        fail(key, low == high ? "must be a list of " + std::to_string(low) + " numbers"
                              : "must be a list of " + std::to_string(low) + " to " + std::to_string(high) +
                                    " numbers");
    std::vector<double> out;
    out.reserve(list.size());
    for (const auto& item : list) {
        if (!item.is_number()) fail(key, "must hold numbers only");
        double d = item.get<double>();
        if (!std::isfinite(d)) fail(key, "must hold finite numbers");
        out.push_back(d);
    }
    return out;
}

std::optional<engine::Vec2> LayoutReader::vec2(std::string_view key) {
    const auto* v = value(key);
    if (!v) return std::nullopt;
    auto n = numbers(key, *v, 2, 2);
    return engine::Vec2{n[0], n[1]};
}

std::optional<engine::Size> LayoutReader::size(std::string_view key) {
    const auto* v = value(key);
    if (!v) return std::nullopt;
    auto n = numbers(key, *v, 2, 2);
    if (n[0] < 0 || n[1] < 0) fail(key, "must not be negative");
    return engine::Size{n[0], n[1]};
}

std::optional<engine::Color4B> LayoutReader::colour(std::string_view key) {
    const auto* v = value(key);
    if (!v) return std::nullopt;
    auto n = numbers(key, *v, 3, 4);
    // Whole numbers from 0 to 255 make the narrowing to a byte below exact.
    for (double c : n)
        if (c < 0 || c > 255 || c != std::floor(c)) fail(key, "must hold whole numbers from 0 to 255");
    auto byte = [](double c) { return static_cast<std::uint8_t>(c); };
    return engine::Color4B{byte(n[0]), byte(n[1]), byte(n[2]),
                           n.size() == 4 ? byte(n[3]) : std::uint8_t{255}};
}

std::optional<engine::Rect> LayoutReader::rect(std::string_view key) {
    const auto* v = value(key);
    if (!v) return std::nullopt;
    auto n = numbers(key, *v, 4, 4);
    return engine::Rect{{n[0], n[1]}, {n[2], n[3]}};
}

const nlohmann::json* LayoutReader::object(std::string_view key) {
    const auto* v = value(key);
    if (v && !v->is_object()) fail(key, "must be a record");
    return v;
}

const nlohmann::json* LayoutReader::array(std::string_view key) {
    const auto* v = value(key);
    if (v && !v->is_array()) fail(key, "must be a list");
    return v;
}

std::vector<std::string> LayoutReader::unreadKeys() const {
    std::vector<std::string> out;
    // Compares addresses, not texts, which works because value() stored the addresses of these
    // same key strings.
    for (auto it = record_.begin(); it != record_.end(); ++it)
        if (!it.key().starts_with("_") && std::find(read_.begin(), read_.end(), &it.key()) == read_.end())
            out.push_back(it.key());
    return out;
}
