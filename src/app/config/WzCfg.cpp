/*
 * Loads language files into tables and looks up texts by language code and key. load does the work
 * in one call, while loadPart spreads it over several and keeps its progress in staged_; both end
 * in use, which stores the finished table and raises generation_. A bad code or an unusable file
 * still stores an empty table, so the code counts as loaded and text does not try the file again
 * on each lookup.
 */
#include "app/config/WzCfg.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/config/ConfigFile.h"
#include "app/config/PlatCfg.h"
#include "engine/core/Log.h"
#include "engine/core/ParseCache.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/StagedJsonObject.h"
#include "engine/storage/FileUtils.h"

namespace {

// Adds the texts of the decoded language file `name` (or of a share of its members) to `table`, a later
// text of a key over an earlier one; each key that holds no text is logged and left out.
void addTexts(WzCfg::Table& table, const std::string& name, nlohmann::json&& file) {
    if (!file.is_object()) {
        engine::log("language: ", name, " must map keys to texts");
        return;
    }
    for (auto it = file.begin(); it != file.end(); ++it) {
        if (it->is_string())
            table.insert_or_assign(it.key(), std::move(it->get_ref<std::string&>()));
        else
            engine::log("language: ", name, " key ", it.key(), " has no text; skipped");
    }
}

// Without a decoded file the table is empty rather than null, as text dereferences whatever is
// stored.
std::shared_ptr<const WzCfg::Table> tableOf(const std::string& name, std::optional<nlohmann::json> file) {
    auto table = std::make_shared<WzCfg::Table>();
    if (file) addTexts(*table, name, std::move(*file));
    return table;
}

}  // namespace

WzCfg& WzCfg::instance() {
    static WzCfg cfg;
    return cfg;
}

// A language file read over several calls: each call decodes a share of its members and puts their
// texts in the table at once, so that the last call is no larger than the others.
struct WzCfg::Staged {
    std::string code;
    std::string name;
    engine::StagedJsonObject text;
    std::size_t calls = 0;
    std::shared_ptr<Table> table = std::make_shared<Table>();
};

WzCfg::WzCfg() = default;
// Defined here because Staged is complete only in this file, and the unique_ptr to it needs the
// full type.
WzCfg::~WzCfg() = default;

std::string WzCfg::fileOf(const std::string& code) {
    std::string name = "config/language/" + code + ".json";
    std::string channel = platCfg().running().text("pf");
    // The channel becomes a folder name in the path, so it is used only when it is a plain name.
    if (isPlainName(channel)) {
        std::string own = "config/language/" + channel + "/" + code + ".json";
        if (engine::FileUtils::instance().isFileExist(own)) name = own;
    }
    return name;
}

void WzCfg::load(const std::string& code) {
    if (!isPlainName(code)) {
        engine::log("language: ", code, " is not a language code");
        set(code, {});
        return;
    }
    const std::string name = fileOf(code);
    auto file = readConfigText(name);
    if (!file) {
        set(code, {});
        return;
    }
    // Shared by all codes and kept outside the tables, so that reset does not discard it.
    static engine::ParseCache<Table> parsed;
    use(code, parsed.get(file->path, file->text, [&](const std::string& text) {
        return tableOf(name, decodeConfigJson(name, text));
    }));
}

bool WzCfg::loadPart(const std::string& code, std::size_t parts) {
    // One file is staged at a time: asking for another code drops the unfinished one and its
    // texts.
    if (!staged_ || staged_->code != code) {
        staged_.reset();
        std::optional<std::string> text;
        std::string name;
        if (parts > 1 && isPlainName(code)) {
            name = fileOf(code);
            text = engine::FileUtils::instance().getStringFromFile(name);
        }
        // A single part, a bad code or an unreadable file is left to load, which logs or stores
        // the empty table and finishes in this call.
        if (!text) {
            load(code);
            return true;
        }
        staged_ =
            std::make_unique<Staged>(Staged{code, name, engine::StagedJsonObject(std::move(*text), parts)});
    }
    staged_->text.decodeNext();
    addTexts(*staged_->table, staged_->name, staged_->text.takeDecoded());
    // With 4 shares, calls one to three return false here and the fourth goes on to finish the
    // table.
    if (++staged_->calls < staged_->text.shares()) return false;
    std::string problem;
    auto rest = staged_->text.take(&problem);
    // Moved out before finishing, so that staged_ is empty and the next loadPart starts afresh,
    // while done keeps the name and code alive for the lines below.
    const std::unique_ptr<Staged> done = std::move(staged_);
    // The texts gathered so far are thrown away, so a broken file gives an empty table and not a
    // partial one.
    if (!rest) {
        engine::log("config: ", done->name, " is ", problem);
        set(done->code, {});
        return true;
    }
    addTexts(*done->table, done->name, std::move(*rest));
    use(done->code, std::move(done->table));
    return true;
}

std::uintmax_t WzCfg::fileBytes(const std::string& code) {
    if (!isPlainName(code)) return 0;
    std::error_code failed;
    const auto path = engine::FileUtils::instance().fullPathForFilename(fileOf(code));
    // The overload with an error code reports a failure through failed instead of throwing.
    const std::uintmax_t size = path ? std::filesystem::file_size(*path, failed) : 0;
    return failed ? 0 : size;
}

void WzCfg::use(const std::string& code, std::shared_ptr<const Table> table) {
    tables_[code] = std::move(table);
    ++generation_;
}

void WzCfg::set(const std::string& code, Table table) {
    use(code, std::make_shared<const Table>(std::move(table)));
}

void WzCfg::reset() {
    staged_.reset();
    tables_.clear();
    // Raised and not set back to its first value, so that a number seen before the reset does not
    // appear current.
    ++generation_;
}

const std::string* WzCfg::text(const std::string& code, const std::string& key) {
    if (!loaded(code)) load(code);
    // load stores a table on each of its paths, so the entry is not null here. The pointer
    // returned leads into that table, so callers should not keep it past a new load, set or reset.
    const Table& table = *tables_[code];
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

namespace {
const engine::ResetRegistry::Entry kReset{"wzCfg", engine::ResetRegistry::Layer::Game,
                                          [] { WzCfg::instance().reset(); }};
}  // namespace
