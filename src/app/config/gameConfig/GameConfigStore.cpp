/*
 * Loads JSON tables one after another into a map by name and hands them out as read-only
 * references. Registrations fill registered_ and the start-up list pending_; setChannel() has to
 * come before the first table is bound. loadNext() or loadNextPart() then takes tables from the
 * front of the list, and bind() combines each main file with the channel's copy. table() reads
 * only what is bound. generation_ rises with each bind, successful set() and reset(), which tells
 * holders of derived values to rebuild.
 */
#include "app/config/gameConfig/GameConfigStore.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ParseCache.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/StagedJsonObject.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr const char* kFolder = "config/gameConfig/";

// The note key of a channel copy that is a row set of its own: it replaces the main table, since a key-by-key
// merge would mix two row sets.
constexpr const char* kReplaceWhole = "_replaceWhole";

// One parsed file. The record is shared and const, so the parse cache and a bound table can hold
// the same data without copying it.
struct TableFile {
    std::shared_ptr<const nlohmann::json> data;
    bool replacesWhole = false;
};

// The record of one table file without its notes, from its decoded text, or null when it is unusable.
std::shared_ptr<const TableFile> tableOf(std::optional<nlohmann::json> value, const std::string& path,
                                         const std::string& problem) {
    if (!value || !value->is_object()) {
        engine::log("game data table ", path, " is not a JSON record",
                    problem.empty() ? "" : " (" + problem + ")", "; it is ignored");
        return nullptr;
    }
    auto file = std::make_shared<TableFile>();
    // The flag has to be read before the loop below, which erases it along with the other keys
    // that begin with "_". A value other than the boolean true counts as false.
    auto whole = value->find(kReplaceWhole);
    file->replacesWhole = whole != value->end() && whole->is_boolean() && whole->get<bool>();
    for (auto it = value->begin(); it != value->end();) {
        // erase() returns the iterator after the removed key, so the loop steps forward itself
        // only when it keeps a key.
        if (!it.key().empty() && it.key()[0] == '_')
            it = value->erase(it);
        else
            ++it;
    }
    file->data = std::make_shared<const nlohmann::json>(std::move(*value));
    return file;
}

// The record of one table file without its notes, or null when the file is unusable.
std::shared_ptr<const TableFile> parseTable(const std::string& path, const std::string& text) {
    std::string problem;
    auto value = engine::decodeJson(text, &problem);
    return tableOf(std::move(value), path, problem);
}

// The table file at `path`, or null when it is absent or unusable; parsed once while its text stays the same.
std::shared_ptr<const TableFile> readTable(const std::string& path) {
    static engine::ParseCache<TableFile> parsed;
    const auto& files = engine::FileUtils::instance();
    // The cache goes by the resolved path, so main and channel files have separate entries. The
    // text is read on each call because the cache compares it; only the parsing is saved.
    auto found = files.fullPathForFilename(path);
    if (!found) return nullptr;
    auto text = files.getStringFromFile(found->string());
    if (!text) return nullptr;
    return parsed.get(found->string(), *text, [&](const std::string& t) { return parseTable(path, t); });
}

}  // namespace

GameConfigStore& GameConfigStore::instance() {
    // Built on first use, because registrations in other sources run during static initialisation
    // and may come before any namespace-scope object of this file is ready.
    static GameConfigStore store;
    return store;
}

GameConfigStore::GameConfigStore() {
    reset();
}

GameConfigStore::Registration::Registration(const char* name, const char* module) {
    // The insert position below is the name's place in registered_, so pending_ must still hold
    // the same names: with "a" and "c" present, "b" gets place 1 in both. Registrations therefore
    // have to be finished before loading or addTable() changes the list. For a repeated name the
    // first module stays.
    auto& store = instance();
    const auto [at, added] = store.registered_.emplace(name, module ? module : name);
    if (!added) {
        store.registeredTwice_.push_back(name);
        return;
    }
    // Registrations come in the order the program's files happen to be linked; the start-up list keeps
    // the names' order, which is the registrations'.
    store.pending_.insert(store.pending_.begin() + std::distance(store.registered_.begin(), at), *at);
}

// Registrations survive, while tables added by addTable() have to be added again. References from
// table() end here. generation_ goes up and not back to 0, so a value derived before the reset
// cannot pass as current.
void GameConfigStore::reset() {
    staged_.reset();
    channel_.clear();
    tables_.clear();
    unboundReads_.clear();
    pending_.assign(registered_.begin(), registered_.end());
    ++generation_;
}

void GameConfigStore::setChannel(const std::string& channel) {
    // Bound tables already contain the earlier channel's values, so a change now would leave
    // tables of two channels side by side.
    if (!tables_.empty()) {
        engine::log("game data channel stays \"", channel_, "\": tables are already bound");
        return;
    }
    // Channel, table and module names become parts of a file path: only plain names are taken.
    if (!channel.empty() && !isPlainId(channel)) {
        engine::log("game data channel \"", channel, "\" is not a folder name; the main tables are used");
        channel_.clear();
        return;
    }
    channel_ = channel;
}

void GameConfigStore::addTable(const std::string& name, const std::string& module) {
    const std::string& file = module.empty() ? name : module;
    if (!isPlainId(name) || !isPlainId(file)) {
        engine::log("game data table \"", name, "\" from \"", file,
                    "\" is not a plain name; it is not loaded");
        return;
    }
    if (isBound(name)) return;
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == name; });
    // A table still waiting keeps its place and only takes the new file; a new name goes to the
    // end of the list, outside the name order.
    if (it != pending_.end())
        it->second = file;
    else
        pending_.emplace_back(name, file);
}

std::size_t GameConfigStore::loadNext(std::size_t count) {
    while (count-- > 0 && !pending_.empty()) {
        // A copy, not a reference, since the erase below destroys the front element. With 2 tables
        // waiting, a count of 3 binds both and returns 0.
        auto [name, module] = pending_.front();
        pending_.erase(pending_.begin());
        // A half-decoded text belongs to the table just taken off the list. Left in place, it
        // would be taken for the next table's text by loadNextPart().
        staged_.reset();
        bind(name, module);
    }
    return pending_.size();
}

void GameConfigStore::loadAll() {
    loadNext(pending_.size());
}

// The progress of loadNextPart() on the front table between calls. `text` stays empty when the
// file could not be read; `calls` still counts up, so such a table takes as many calls as any
// other.
struct GameConfigStore::Staged {
    std::string path;
    std::optional<engine::StagedJsonObject> text;
    std::size_t calls = 0;
};

// With `parts` 3, calls one and two each decode a share and return false; call three decodes the
// last share, binds and returns true. `parts` must stay the same until then, because the first
// call's value splits the text while each call's own value decides when to finish. An empty list
// also returns false, so callers tell the end by pendingCount().
bool GameConfigStore::loadNextPart(std::size_t parts) {
    if (pending_.empty()) return false;
    const auto [name, module] = pending_.front();
    if (parts <= 1 || isBound(name)) {
        loadNext(1);
        return true;
    }
    if (!staged_) {
        staged_ = std::make_unique<Staged>();
        staged_->path = kFolder + module + ".json";
        if (auto text = engine::FileUtils::instance().getStringFromFile(staged_->path))
            staged_->text.emplace(std::move(*text), parts);
    }
    if (staged_->text) staged_->text->decodeNext();
    if (++staged_->calls < parts) return false;
    std::shared_ptr<const nlohmann::json> main;
    if (staged_->text) {
        std::string problem;
        auto value = staged_->text->take(&problem);
        if (auto file = tableOf(std::move(value), staged_->path, problem)) main = file->data;
    }
    staged_.reset();
    pending_.erase(pending_.begin());
    bind(name, module, std::move(main));
    return true;
}

std::vector<std::uintmax_t> GameConfigStore::pendingBytes() const {
    std::vector<std::uintmax_t> bytes;
    for (const auto& [name, module] : pending_) {
        std::error_code failed;
        const auto path = engine::FileUtils::instance().fullPathForFilename(kFolder + module + ".json");
        // The error_code overload reports a failure without throwing, and the line below turns it
        // into 0. Only the main file counts; a channel copy is not included.
        const std::uintmax_t size = path ? std::filesystem::file_size(*path, failed) : 0;
        bytes.push_back(failed ? 0 : size);
    }
    return bytes;
}

void GameConfigStore::bind(const std::string& name, const std::string& module) {
    if (isBound(name)) return;
    auto file = readTable(kFolder + module + ".json");
    bind(name, module, file ? file->data : nullptr);
}

void GameConfigStore::bind(const std::string& name, const std::string& module,
                           std::shared_ptr<const nlohmann::json> main) {
    if (isBound(name)) return;
    std::shared_ptr<const TableFile> copy;
    if (!channel_.empty()) copy = readTable(kFolder + channel_ + "/" + module + ".json");
    if (!main && !copy) engine::log("game data table ", name, " has no file ", module, ".json; it is empty");
    // Four cases follow: main alone is used as it is, main with a copy is merged, a copy that
    // replaces the whole is laid over an empty object, and with neither file the table is empty
    // but still bound.
    const bool fromMain = main && !(copy && copy->replacesWhole);
    if (copy) {
        // The merge works on a copy of its own, since the main record is const and may also be
        // held by the parse cache.
        nlohmann::json data = fromMain ? *main : nlohmann::json::object();
        overlay(data, *copy->data);
        tables_.emplace(name, GameTable(name, std::move(data)));
    } else {
        tables_.emplace(name, fromMain ? GameTable(name, main) : GameTable(name));
    }
    ++generation_;
}

bool GameConfigStore::isBound(std::string_view name) const {
    return tables_.find(name) != tables_.end();
}

bool GameConfigStore::isKnown(std::string_view name) const {
    return registered_.find(name) != registered_.end() ||
           std::any_of(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == name; });
}

const GameTable& GameConfigStore::table(std::string_view name) const {
    auto it = tables_.find(name);
    if (it != tables_.end()) return it->second;
    static const GameTable empty("");
    // insert() reports true only for a name not seen since the last reset, so a read repeated
    // every frame logs one line.
    if (unboundReads_.insert(std::string(name)).second) {
        if (isKnown(name))
            engine::log("game data table ", name, " is read before it is bound");
        else
            engine::log("game data table ", name, " is read, but no table is registered under that name");
    }
    return empty;
}

void GameConfigStore::set(std::string_view name, const std::string& key, nlohmann::json value) {
    auto it = tables_.find(name);
    if (it == tables_.end()) {
        engine::log("game data table ", name, " is not bound; ", key, " is not written");
        return;
    }
    it->second.set(key, std::move(value));
    ++generation_;
}

// Changes `main` in place. {"1": {"a": 1, "b": 2}} under {"1": {"b": 5}} becomes {"1": {"a": 1,
// "b": 5}}. Lists are not joined, and a null in the copy is stored as null and does not remove the
// key.
void GameConfigStore::overlay(nlohmann::json& main, const nlohmann::json& copy) {
    if (!main.is_object() || !copy.is_object()) {
        main = copy;
        return;
    }
    for (auto it = copy.begin(); it != copy.end(); ++it) {
        auto target = main.find(it.key());
        if (target == main.end())
            main[it.key()] = it.value();
        else
            overlay(*target, it.value());
    }
}

namespace {
const engine::ResetRegistry::Entry kReset{"GameConfigStore", engine::ResetRegistry::Layer::Game,
                                          [] { GameConfigStore::instance().reset(); }};
}  // namespace
