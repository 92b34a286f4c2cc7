/*
 * Loads a two-level JSON record on the first instance() call and looks music up by the pair of
 * place entered and place left. The record stays until reset(); references from instance() must
 * not be kept past it, and the next call reads the file again.
 */
#include "app/config/bgmCfg.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/storage/FileUtils.h"

namespace {
const char* const kFile = "config/bgmCfg.json";

std::unique_ptr<bgmCfg>& record() {
    static std::unique_ptr<bgmCfg> loaded;
    return loaded;
}
}  // namespace

bgmCfg::bgmCfg() {
    auto text = engine::FileUtils::instance().getStringFromFile(kFile);
    auto table = text ? engine::decodeJson(*text) : std::nullopt;
    if (!table || !table->is_object()) {
        engine::log("bgmCfg: ", kFile, text ? " is not a JSON object" : " is missing",
                    "; only the battle fallbacks choose music");
        return;
    }
    for (const auto& [target, from] : table->items()) {
        if (!from.is_object()) continue;
        // rows_[target] comes into being only with its first text entry, so a target whose entries
        // are all of other types gets no row. music() then answers nothing at the row lookup, the
        // same as for an unknown target.
        for (const auto& [previous, music] : from.items())
            if (music.is_string()) rows_[target][previous] = music.get<std::string>();
    }
}

const bgmCfg& bgmCfg::instance() {
    if (!record()) record().reset(new bgmCfg());
    return *record();
}

void bgmCfg::reset() {
    record().reset();
}

std::optional<std::string> bgmCfg::music(const std::string& target, const std::string& previous) const {
    auto row = rows_.find(target);
    if (row == rows_.end()) return std::nullopt;
    auto it = row->second.find(previous);
    if (it == row->second.end()) return std::nullopt;
    return it->second;
}

namespace {
const engine::ResetRegistry::Entry kReset{"bgmCfg", engine::ResetRegistry::Layer::Game,
                                          [] { bgmCfg::reset(); }};
}  // namespace
