#pragma once
// The key-value store on disk, in one SQLite file. Changes are held in memory and written in one
// transaction by `flush`, which SQLite makes crash-safe.
//
// A damaged file never costs the settings that can still be read, nor stops later ones from being saved:
// a file that cannot be read as a store, or that fails SQLite's quick check on open, and a file on which
// a `flush` meets damage, is moved aside (kept for inspection), reported once, and replaced by a fresh
// store that starts with every value still known (read from the old file on open, held in memory at a
// flush).

#include <filesystem>
#include <map>
#include <optional>

#include "engine/storage/KeyValueStore.h"

struct sqlite3;

namespace engine {

class SqliteStore : public KeyValueStore {
  public:
    // Opens or creates the store at `path`; nullptr only when not even a fresh store can be made there.
    static std::shared_ptr<SqliteStore> open(const std::filesystem::path& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::string getString(const std::string& key, const std::string& fallback = "") const override;
    void setString(const std::string& key, const std::string& value) override;
    bool contains(const std::string& key) const override;
    void remove(const std::string& key) override;
    void flush() override;

    // Where a damaged store was last moved, on open or at a flush, if it was.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

  private:
    enum class Written { Saved, Damaged, Failed };

    SqliteStore(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
    // Reads every row; false when the file is no readable store (the rows read so far are kept).
    bool load();
    bool passesQuickCheck();
    Written write();
    // Moves the damaged file aside and starts a fresh one holding every value known; false when it cannot.
    bool startAfresh(const std::string& why);

    sqlite3* db_;
    std::filesystem::path path_;
    std::map<std::string, std::string> values_;
    // Keys changed since the last flush: a value to write, or nothing for a removal.
    std::map<std::string, std::optional<std::string>> pending_;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace engine
