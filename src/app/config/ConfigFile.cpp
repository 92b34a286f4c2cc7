#include "app/config/ConfigFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

std::optional<ConfigText> readConfigText(const std::string& name) {
    const auto& files = engine::FileUtils::instance();
    auto path = files.fullPathForFilename(name);
    auto text = path ? files.getStringFromFile(path->string()) : std::nullopt;
    if (!text) {
        engine::log("config: cannot read ", name);
        return std::nullopt;
    }
    return ConfigText{path->string(), std::move(*text)};
}

std::optional<nlohmann::json> decodeConfigJson(const std::string& name, const std::string& text) {
    std::string problem;
    auto value = engine::decodeJson(text, &problem);
    if (!value) engine::log("config: ", name, " is ", problem);
    return value;
}

std::optional<nlohmann::json> readConfigJson(const std::string& name) {
    auto file = readConfigText(name);
    if (!file) return std::nullopt;
    return decodeConfigJson(name, file->text);
}

bool isPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}
