#include "app/config/WzCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/ConfigFile.h"
#include "app/config/PlatCfg.h"
#include "engine/core/Log.h"
#include "engine/core/ParseCache.h"
#include "engine/core/ResetRegistry.h"
#include "engine/storage/FileUtils.h"

WzCfg& WzCfg::instance() {
    static WzCfg cfg;
    return cfg;
}

namespace {

// The texts of a language file; each key that holds no text is logged and left out.
std::shared_ptr<const WzCfg::Table> parseTable(const std::string& name, const std::string& text) {
    auto table = std::make_shared<WzCfg::Table>();
    auto file = decodeConfigJson(name, text);
    if (!file) return table;
    if (!file->is_object()) {
        engine::log("language: ", name, " must map keys to texts");
        return table;
    }
    for (auto it = file->begin(); it != file->end(); ++it) {
        if (it->is_string())
            table->emplace(it.key(), it->get<std::string>());
        else
            engine::log("language: ", name, " key ", it.key(), " has no text; skipped");
    }
    return table;
}

}  // namespace

void WzCfg::load(const std::string& code) {
    if (!isPlainName(code)) {
        engine::log("language: ", code, " is not a language code");
        set(code, {});
        return;
    }
    std::string name = "config/language/" + code + ".json";
    std::string channel = platCfg().running().text("pf");
    if (isPlainName(channel)) {
        std::string own = "config/language/" + channel + "/" + code + ".json";
        if (engine::FileUtils::instance().isFileExist(own)) name = own;
    }
    auto file = readConfigText(name);
    if (!file) {
        set(code, {});
        return;
    }
    static engine::ParseCache<Table> parsed;
    tables_[code] =
        parsed.get(file->path, file->text, [&](const std::string& text) { return parseTable(name, text); });
    ++generation_;
}

void WzCfg::set(const std::string& code, Table table) {
    tables_[code] = std::make_shared<const Table>(std::move(table));
    ++generation_;
}

void WzCfg::reset() {
    tables_.clear();
    ++generation_;
}

const std::string* WzCfg::text(const std::string& code, const std::string& key) {
    if (!loaded(code)) load(code);
    const Table& table = *tables_[code];
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

namespace {
const engine::ResetRegistry::Entry kReset{"wzCfg", engine::ResetRegistry::Layer::Game,
                                          [] { WzCfg::instance().reset(); }};
}  // namespace
