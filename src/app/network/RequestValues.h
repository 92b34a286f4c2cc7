#pragma once
// The values of request records and chat messages: an argument as the caller holds it, and the fields
// whose source may hold no value, which are then left out.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "app/network/RequestRecord.h"

// One argument of a request method or a chat message, as the caller holds it; std::nullopt leaves it out.
using RequestArg = std::optional<nlohmann::json>;

inline void setOrRemove(RequestRecord& record, const char* key, const std::optional<nlohmann::json>& value) {
    if (value)
        record[key] = *value;
    else
        record.erase(key);
}

inline std::optional<nlohmann::json> held(const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    return nlohmann::json(*value);
}

inline std::optional<nlohmann::json> held(const std::optional<long long>& value) {
    if (!value) return std::nullopt;
    return nlohmann::json(*value);
}
