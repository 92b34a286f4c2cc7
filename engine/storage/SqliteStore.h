#pragma once
// The key-value store on disk, in one SQLite file. Changes are held in memory and written in one
// transaction by `flush`, which SQLite makes crash-safe. A file that cannot be read as a store is moved
// aside (kept for inspection), reported once, and replaced by a fresh store.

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

    // Where a damaged store was moved when this one was opened, if it was.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

  private:
    explicit SqliteStore(sqlite3* db) : db_(db) {}
    bool load();

    sqlite3* db_;
    std::map<std::string, std::string> values_;
    // Keys changed since the last flush: a value to write, or nothing for a removal.
    std::map<std::string, std::optional<std::string>> pending_;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace engine
