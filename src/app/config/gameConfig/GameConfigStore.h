#pragma once
// The game data tables of the run. Each table is one JSON file, config/gameConfig/<module>.json under the
// resource search paths; in an edition whose channel has a folder there, that folder's file of the same
// name is merged over the main one key by key (records recursively, everything else replaced whole), so a
// key the copy lacks still answers with the main table's value. A copy that is a row set of its own carries
// the note `"_replaceWhole": true` and replaces the main table instead. Top-level keys beginning with "_"
// are notes for maintainers and are not bound.
//
// Each table registers itself in its own source, one REGISTER_TABLE line next to its class, before `main`
// runs; the start-up list holds the registered tables in the order of their names. The start-up loader
// binds them a few at a time (`loadNext`); each name is bound once and stays bound for the run. Readers
// reach a table by its name only, through the table classes (`gameCfg`, `bigSwitchCfg`, ...), and never
// learn which copy they read.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/gameConfig/GameTable.h"

class GameConfigStore {
  public:
    static GameConfigStore& instance();

    // A table's registration of itself, a namespace-scope object in its own source (REGISTER_TABLE).
    // `module` names the file when it differs from the table's name.
    class Registration {
      public:
        explicit Registration(const char* name, const char* module = nullptr);
    };
    // The registered tables, each with its module, in the order the start-up list holds them.
    const std::map<std::string, std::string, std::less<>>& registered() const { return registered_; }
    // Names that two registrations claim: a fault of the program, since which module is read is left to
    // the order of the registrations.
    const std::vector<std::string>& registeredTwice() const { return registeredTwice_; }

    // The edition's channel (its platform row's `pf`), naming the folder of its copies; empty for none.
    // Only a plain folder name is taken, and only before the first table is bound.
    void setChannel(const std::string& channel);
    const std::string& channel() const { return channel_; }

    // Puts a table on the start-up list under `name`, read from the file of `module` (the name itself when
    // empty); the recharge table, for one, is read from the module that the edition names. A name already
    // bound is left as it is.
    void addTable(const std::string& name, const std::string& module = {});

    // Binds up to `count` tables of the start-up list in order; returns how many are left.
    std::size_t loadNext(std::size_t count = 1);
    void loadAll();
    // Binds the start-up list's next table over `parts` calls, so that a large file spreads over as many
    // frames: the first call reads the file, each decodes a share of it, and the last binds the table, as
    // loadNext would have bound it. True when this call bound it.
    bool loadNextPart(std::size_t parts);
    // The size of the main file of each table on the start-up list, in order (0 for a missing one).
    std::vector<std::uintmax_t> pendingBytes() const;
    std::size_t pendingCount() const { return pending_.size(); }

    bool isBound(std::string_view name) const;
    // The bound table, or an empty one (with a log line) for a name that is not bound.
    const GameTable& table(std::string_view name) const;
    // The names read while they were not bound, since the last reset: a read before the loader came to
    // the table, or of a name that no table registers or was added under.
    const std::set<std::string, std::less<>>& unboundReads() const { return unboundReads_; }
    // Replaces one value of a bound table for the rest of the run.
    void set(std::string_view name, const std::string& key, nlohmann::json value);
    // Changes whenever the tables change, so that values derived from a table know when to rebuild.
    unsigned generation() const { return generation_; }

    // Unbinds everything and puts the registered tables back on the start-up list, as at the start.
    void reset();

    // `copy` merged over `main`: records key by key and recursively, any other value replaced whole.
    static void overlay(nlohmann::json& main, const nlohmann::json& copy);

  private:
    struct Staged;
    GameConfigStore();
    void bind(const std::string& name, const std::string& module);
    // `main`: the main file's record without its notes, or nothing when it is absent or unusable.
    void bind(const std::string& name, const std::string& module, std::shared_ptr<const nlohmann::json> main);

    bool isKnown(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> registered_;
    std::vector<std::string> registeredTwice_;
    std::string channel_;
    std::vector<std::pair<std::string, std::string>> pending_;
    std::unique_ptr<Staged> staged_;
    std::map<std::string, GameTable, std::less<>> tables_;
    mutable std::set<std::string, std::less<>> unboundReads_;
    unsigned generation_ = 0;
};

// Registers the table `Table` (an identifier, the table's name) for the start-up list, read from the file
// of its own name or of the module given after it. One line at namespace scope in the table's own source:
//   REGISTER_TABLE(gameCfg);
//   REGISTER_TABLE(openServiceCfg, "eventOpenserviceCfg");
#define REGISTER_TABLE(Table, ...) \
    static const ::GameConfigStore::Registration tableRegistrationOf##Table(#Table __VA_OPT__(, ) __VA_ARGS__)

// Typed access to one table for the classes named after the tables; `T::tableName` is the bound name.
template <class T>
class TableView {
  public:
    static const GameTable& table() { return GameConfigStore::instance().table(T::tableName); }
    static const nlohmann::json& get(std::string_view key) { return table().get(key); }
    static const nlohmann::json& row(long long id) { return table().row(id); }
    static bool has(std::string_view key) { return table().has(key); }
};
