#include "app/config/WzCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/ConfigFile.h"
#include "app/config/PlatCfg.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/storage/FileUtils.h"

WzCfg& WzCfg::instance() {
    static WzCfg cfg;
    return cfg;
}

void WzCfg::load(const std::string& code) {
    Table table;
    if (!isPlainName(code)) {
        engine::log("language: ", code, " is not a language code");
        tables_[code] = std::move(table);
        ++generation_;
        return;
    }
    std::string name = "config/language/" + code + ".json";
    std::string channel = platCfg().running().text("pf");
    if (isPlainName(channel)) {
        std::string own = "config/language/" + channel + "/" + code + ".json";
        if (engine::FileUtils::instance().isFileExist(own)) name = own;
    }
    if (auto file = readConfigJson(name)) {
        if (file->is_object()) {
            for (auto it = file->begin(); it != file->end(); ++it) {
                if (it->is_string())
                    table.emplace(it.key(), it->get<std::string>());
                else
                    engine::log("language: ", name, " key ", it.key(), " has no text; skipped");
            }
        } else {
            engine::log("language: ", name, " must map keys to texts");
        }
    }
    tables_[code] = std::move(table);
    ++generation_;
}

void WzCfg::set(const std::string& code, Table table) {
    tables_[code] = std::move(table);
    ++generation_;
}

void WzCfg::reset() {
    tables_.clear();
    ++generation_;
}

const std::string* WzCfg::text(const std::string& code, const std::string& key) {
    if (!loaded(code)) load(code);
    const Table& table = tables_[code];
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

namespace {
const engine::ResetRegistry::Entry kReset{"wzCfg", engine::ResetRegistry::Layer::Game,
                                          [] { WzCfg::instance().reset(); }};
}  // namespace
