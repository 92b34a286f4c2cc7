/*
 * Splits comma-separated lists into words and tests whether a text contains one of them. The file
 * is read when set or blocks first needs it, and a Game reset drops the lists so that the next
 * such call reads it again. Words and tested texts go through the same lowering, which lets a
 * plain substring search ignore Latin case.
 */
#include "app/config/ShieldCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/ConfigFile.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {
// Changes only the bytes A to Z; the bytes of multi-byte UTF-8 characters lie outside that range,
// so Chinese text passes unchanged.
std::string lowerLatin(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::vector<std::string> wordsOf(const std::string& commaSeparated) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= commaSeparated.size()) {
        size_t end = commaSeparated.find(',', start);
        if (end == std::string::npos) end = commaSeparated.size();
        std::string word = commaSeparated.substr(start, end - start);
        size_t first = word.find_first_not_of(" \t\r\n");
        // Blank pieces are dropped: " Foo,,bar" gives "foo" and "bar". An empty word would be
        // found in every text and block them all.
        if (first != std::string::npos) {
            size_t last = word.find_last_not_of(" \t\r\n");
            words.push_back(lowerLatin(word.substr(first, last - first + 1)));
        }
        start = end + 1;
    }
    return words;
}
}  // namespace

ShieldCfg& ShieldCfg::instance() {
    static ShieldCfg cfg;
    return cfg;
}

void ShieldCfg::load() {
    words_.clear();
    // Set before the file is read, so that a missing or malformed file is not tried again on each
    // call.
    loaded_ = true;
    auto file = readConfigJson("config/language/shield_cn.json");
    if (!file) return;
    if (!file->is_object()) {
        engine::log("language: shield_cn.json must map language codes to word lists");
        return;
    }
    for (auto it = file->begin(); it != file->end(); ++it) {
        if (it->is_string())
            words_[it.key()] = wordsOf(it->get<std::string>());
        else
            engine::log("language: the word list of ", it.key(), " is not a text; skipped");
    }
}

void ShieldCfg::set(const std::string& code, const std::string& commaSeparated) {
    // The file must be loaded first, since a later load would clear the list set here.
    if (!loaded_) load();
    words_[code] = wordsOf(commaSeparated);
}

bool ShieldCfg::blocks(const std::string& code, const std::string& text) {
    if (!loaded_) load();
    if (text.empty()) return false;
    auto it = words_.find(code);
    if (it == words_.end()) return false;
    std::string lowered = lowerLatin(text);
    for (const auto& word : it->second)
        if (lowered.find(word) != std::string::npos) return true;
    return false;
}

void ShieldCfg::reset() {
    words_.clear();
    loaded_ = false;
}

namespace {
const engine::ResetRegistry::Entry kReset{"shieldCfg", engine::ResetRegistry::Layer::Game,
                                          [] { ShieldCfg::instance().reset(); }};
}  // namespace
