/*
 * Finds files in one or two layers, reads them whole, fills in the placeholders and decodes them
 * as JSON on request. Every lookup goes through inside, which confines the name to its layer.
 * Decoding comes after filling, so a placeholder may stand where JSON needs a bare number. Nothing
 * is cached: an edited fixture shows at the next read.
 */
#include "Fixtures.h"

#include "engine/core/JsonText.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace testserver {
namespace {

long long nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Offsets past a few thousand years are no time.
constexpr long long kMaxOffset = 100'000'000'000;

// ${<name>}, ${<name>+N} and ${<name>-N} replaced by `time` plus or minus N; anything else that starts
// "${<name>" stays.
std::string fillTime(std::string text, const std::string& name, long long time) {
    // The closing brace is left off because an offset may come before it. With a time of 1000,
    // "${now+60}" becomes 1060 and "${now-60}" becomes 940.
    const std::string start = "${" + name;
    for (auto at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
        std::size_t end = at + start.size();
        long long offset = 0;
        if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
            const char* first = text.data() + end + 1;
            auto [last, error] = std::from_chars(first, text.data() + text.size(), offset);
            // No digits, a number too big for the type or one past the bound leaves the
            // placeholder as it stands. The bound also keeps the sum below from overflowing.
            if (error != std::errc() || last == first || offset > kMaxOffset) continue;
            if (text[end] == '-') offset = -offset;
            end = static_cast<std::size_t>(last - text.data());
        }
        // Leaves longer names such as "${nowhere}" alone, and text that breaks off before the
        // brace.
        if (end >= text.size() || text[end] != '}') continue;
        text.replace(at, end + 1 - at, std::to_string(time + offset));
    }
    return text;
}

std::optional<nlohmann::json> decoded(const std::optional<std::string>& text, const std::string& name) {
    // A missing file is an ordinary result and is not logged; only a file that is there but does
    // not decode is.
    if (!text) return std::nullopt;
    auto value = engine::decodeJson(*text);
    if (!value) std::fprintf(stderr, "fleet-testserver: fixture %s is not valid JSON\n", name.c_str());
    return value;
}

}  // namespace

Fixtures::Fixtures(std::filesystem::path root, std::string scenario) : start_(nowSeconds()) {
    layers_.push_back(root / scenario);
    // The default scenario is its own only layer, so its folder is not searched twice.
    if (scenario != "default") layers_.push_back(root / "default");
}

void Fixtures::setVariable(const std::string& name, const std::string& value) {
    // Stored with the braces, so a name that begins another, such as "port" and "port2", cannot
    // match inside it.
    variables_["${" + name + "}"] = value;
}

std::optional<std::filesystem::path> Fixtures::inside(std::size_t layer, const std::string& relative) const {
    // Normalizing moves any ".." that leads out to the front, where the test below sees it:
    // "a/../b" becomes "b", but "a/../../b" becomes "../b".
    std::filesystem::path name = std::filesystem::path(relative).lexically_normal();
    if (layer >= layers_.size() || name.empty() || name.is_absolute() || *name.begin() == "..")
        return std::nullopt;
    std::error_code error;
    // Fails when the layer's folder does not exist, which then counts as a layer without the file.
    auto base = std::filesystem::canonical(layers_[layer], error);
    if (error) return std::nullopt;
    // Resolves links in the part of the path that exists and accepts a missing rest, so callers
    // must still check that the file is there.
    auto file = std::filesystem::weakly_canonical(base / name, error);
    if (error) return std::nullopt;
    // Compares whole path components, not characters, so "/f/default2" does not pass as lying
    // inside "/f/default".
    auto [end, unused] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (end != base.end()) return std::nullopt;  // a link or name that leads out of the fixtures
    return file;
}

std::string Fixtures::fill(std::string text) const {
    for (const auto& [key, value] : variables_) {
        // The search goes on after the inserted value, so a value that contains its own key cannot
        // loop for ever.
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    // Times are filled last, so a variable's value may itself contain "${now}" or "${start}".
    return fillTime(fillTime(std::move(text), "now", nowSeconds()), "start", start_);
}

std::optional<std::string> Fixtures::textIn(std::size_t layer, const std::string& relative) const {
    auto file = inside(layer, relative);
    std::error_code error;
    // The error_code overload reports trouble as false instead of throwing; a folder of that name
    // gives nothing either.
    if (!file || !std::filesystem::is_regular_file(*file, error)) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return fill(content.str());
}

std::optional<nlohmann::json> Fixtures::jsonIn(std::size_t layer, const std::string& relative) const {
    return decoded(textIn(layer, relative), relative);
}

std::vector<std::string> Fixtures::entriesIn(std::size_t layer, const std::string& relative) const {
    std::vector<std::string> names;
    auto folder = inside(layer, relative);
    std::error_code error;
    if (!folder || !std::filesystem::is_directory(*folder, error)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so sorting makes the result the same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> Fixtures::text(const std::string& relative) const {
    // Layers are not merged: a file in the scenario hides the whole default file of that name.
    for (std::size_t layer = 0; layer < layers_.size(); ++layer)
        if (auto found = textIn(layer, relative)) return found;
    return std::nullopt;
}

std::optional<nlohmann::json> Fixtures::json(const std::string& relative) const {
    // The layer is chosen before decoding, so a scenario file with invalid JSON gives nothing and
    // does not fall back to the default one.
    return decoded(text(relative), relative);
}

}  // namespace testserver
