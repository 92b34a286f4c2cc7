#include "app/config/ConfigFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

std::optional<nlohmann::json> readConfigJson(const std::string& name) {
    auto text = engine::FileUtils::instance().getStringFromFile(name);
    if (!text) {
        engine::log("config: cannot read ", name);
        return std::nullopt;
    }
    std::string problem;
    auto value = engine::decodeJson(*text, &problem);
    if (!value) engine::log("config: ", name, " is ", problem);
    return value;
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
