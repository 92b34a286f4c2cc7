#pragma once
// Reads one JSON file of the shipped configuration through the resource search paths, so that update
// folders override the package.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// A file as found through the search paths: its full path and its text.
struct ConfigText {
    std::string path;
    std::string text;
};

// The file, or nothing (with a logged reason) when it is missing.
std::optional<ConfigText> readConfigText(const std::string& name);
// `text`, the text of the file `name`, decoded; nothing (with a logged reason) when it is not valid JSON.
std::optional<nlohmann::json> decodeConfigJson(const std::string& name, const std::string& text);
// The decoded file, or nothing (with a logged reason) when it is missing or not valid JSON.
std::optional<nlohmann::json> readConfigJson(const std::string& name);

// True when `name` is safe as one component of a resource path: letters, digits, "_" and "-" only.
bool isPlainName(const std::string& name);
