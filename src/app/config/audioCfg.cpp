/*
 * Turns one JSON object into a map of sound names to file names on the first instance() call and
 * answers lookups from that map. The record lives until reset(), after which the next instance()
 * call reads the file again.
 */
#include "app/config/audioCfg.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/storage/FileUtils.h"

namespace {
const char* const kFile = "config/audioCfg.json";

std::unique_ptr<audioCfg>& record() {
    static std::unique_ptr<audioCfg> loaded;
    return loaded;
}
}  // namespace

audioCfg::audioCfg() {
    auto text = engine::FileUtils::instance().getStringFromFile(kFile);
    auto table = text ? engine::decodeJson(*text) : std::nullopt;
    // A missing file, undecodable text and a non-object value all leave files_ empty. The empty
    // record still counts as loaded, so the file is not tried again before reset().
    if (!table || !table->is_object()) {
        engine::log("audioCfg: ", kFile, text ? " is not a JSON object" : " is missing",
                    "; every sound is silent");
        return;
    }
    for (const auto& [name, file] : table->items())
        if (file.is_string()) files_[name] = file.get<std::string>();
}

const audioCfg& audioCfg::instance() {
    if (!record()) record().reset(new audioCfg());
    return *record();
}

void audioCfg::reset() {
    record().reset();
}

std::optional<std::string> audioCfg::file(const std::string& name) const {
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

namespace {
const engine::ResetRegistry::Entry kReset{"audioCfg", engine::ResetRegistry::Layer::Game,
                                          [] { audioCfg::reset(); }};
}  // namespace
