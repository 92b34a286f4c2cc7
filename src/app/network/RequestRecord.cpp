/*
 * Stores a request's fields in a vector, finds them by a linear scan and writes them in the order
 * they were set. Setting an existing key keeps its place; erasing it and setting it again moves it
 * to the end.
 */
#include "app/network/RequestRecord.h"

#include <algorithm>

#include "engine/core/JsonText.h"

namespace {
constexpr std::size_t kUsualFields = 12;
}  // namespace

nlohmann::json& RequestRecord::operator[](std::string_view key) {
    auto it =
        std::find_if(fields_.begin(), fields_.end(), [&](const Field& field) { return field.first == key; });
    if (it != fields_.end()) return it->second;
    // A request carries its command, its parameters and about ten fields of the session.
    if (fields_.empty()) fields_.reserve(kUsualFields);
    // The reference lasts only until the next field is added or erased, since either can move the
    // elements.
    return fields_.emplace_back(std::string(key), nlohmann::json()).second;
}

const nlohmann::json* RequestRecord::find(std::string_view key) const {
    auto it =
        std::find_if(fields_.begin(), fields_.end(), [&](const Field& field) { return field.first == key; });
    return it == fields_.end() ? nullptr : &it->second;
}

void RequestRecord::erase(std::string_view key) {
    std::erase_if(fields_, [&](const Field& field) { return field.first == key; });
}

std::string RequestRecord::text() const {
    std::string out;
    out.reserve(256);
    out += '{';
    for (const Field& field : fields_) {
        // More than the opening brace means a field is already written.
        if (out.size() > 1) out += ',';
        engine::appendJsonString(field.first, out);
        out += ':';
        engine::appendJson(field.second, out);
    }
    out += '}';
    return out;
}
