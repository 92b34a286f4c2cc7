#include "Fixtures.h"

#include "engine/core/JsonText.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace testserver {

Fixtures::Fixtures(std::filesystem::path root, std::string scenario)
    : root_(std::move(root)), scenario_(std::move(scenario)) {}

void Fixtures::setVariable(const std::string& name, const std::string& value) {
    variables_["${" + name + "}"] = value;
}

std::optional<std::string> Fixtures::read(const std::filesystem::path& folder,
                                          const std::filesystem::path& relative) const {
    std::error_code error;
    auto base = std::filesystem::canonical(folder, error);
    if (error) return std::nullopt;
    auto file = std::filesystem::weakly_canonical(base / relative, error);
    if (error || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    auto [end, unused] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (end != base.end()) return std::nullopt;  // a link or name that leads out of the fixtures
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::optional<std::string> Fixtures::text(const std::string& relative) const {
    std::filesystem::path name(relative);
    name = name.lexically_normal();
    if (name.empty() || name.is_absolute() || *name.begin() == "..") return std::nullopt;
    auto found = read(root_ / scenario_, name);
    if (!found && scenario_ != "default") found = read(root_ / "default", name);
    if (!found) return std::nullopt;
    std::string text = std::move(*found);
    for (const auto& [key, value] : variables_) {
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    return text;
}

std::optional<nlohmann::json> Fixtures::json(const std::string& relative) const {
    auto found = text(relative);
    if (!found) return std::nullopt;
    auto value = engine::decodeJson(*found);
    if (!value) std::fprintf(stderr, "fleet-testserver: fixture %s is not valid JSON\n", relative.c_str());
    return value;
}

}  // namespace testserver
