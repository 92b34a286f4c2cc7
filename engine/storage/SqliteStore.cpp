/*
 * Keeps string settings in memory and mirrors them in the `kv` table of an SQLite file. Opening
 * reads the rows into `values_`, which then answers lookups without touching the disk. Changes go
 * to `values_` at once and wait in `pending_` until `flush`, also run by the destructor, writes
 * them in one transaction. When loading, the quick check or a flush reveals damage, `startAfresh`
 * switches to a new file and queues the known values for it.
 */
#include "engine/storage/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/core/Log.h"

namespace engine {
namespace {
sqlite3* openFile(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so it is closed here; closing a
        // null handle does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool isDamage(int code) {
    // Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Moves the store file and its companions aside under a time stamp; the new path, or nothing (logged).
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside = path;
    aside += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    // SQLite finds these files by the database name plus a suffix, so one left behind would be
    // taken for the new file's. With stamp 100, "s.db-wal" becomes "s.db.damaged-100-wal" and
    // still matches its database.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path extra = path;
        extra += suffix;
        std::filesystem::path extraAside = aside;
        extraAside += suffix;
        std::error_code ignored;
        if (std::filesystem::exists(extra, ignored)) std::filesystem::rename(extra, extraAside, ignored);
    }
    if (ec) {
        log("settings store ", path.string(), " is damaged and could not be moved aside: ", ec.message());
        return std::nullopt;
    }
    return aside;
}
}  // namespace

std::shared_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);

    sqlite3* db = openFile(path);
    if (!db) {
        // A file SQLite cannot even open holds nothing to keep.
        if (!moveAside(path)) return nullptr;
        db = openFile(path);
        if (!db) return nullptr;
    }
    std::shared_ptr<SqliteStore> store(new SqliteStore(db, path));
    // Opening does not yet read the file's contents, so a file that is no database is first
    // noticed in `load`.
    const bool readable = store->load();
    if (readable && store->passesQuickCheck()) return store;
    // A damaged file that cannot be replaced still gives what it holds.
    if (!store->startAfresh(readable ? "fails its check" : "is unreadable") && !readable) return nullptr;
    return store;
}

SqliteStore::~SqliteStore() {
    flush();
    sqlite3_close(db_);
}

bool SqliteStore::load() {
    if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=FULL") ||
        !exec(db_, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value TEXT NOT NULL)"))
        return false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &stmt, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto text = [&](int col) {
            // The text is fetched before its byte count because the fetch may convert the value;
            // using the count keeps embedded zero bytes.
            const unsigned char* p = sqlite3_column_text(stmt, col);
            return std::string(p ? reinterpret_cast<const char*>(p) : "", sqlite3_column_bytes(stmt, col));
        };
        values_[text(0)] = text(1);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

std::string SqliteStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    pending_[key] = value;
}

bool SqliteStore::contains(const std::string& key) const {
    return values_.count(key) != 0;
}

void SqliteStore::remove(const std::string& key) {
    values_.erase(key);
    // The empty entry makes `write` delete the row. Merely dropping the key from `pending_` would
    // leave the old row on disk, to return at the next open.
    pending_[key] = std::nullopt;
}

bool SqliteStore::passesQuickCheck() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) return false;
    bool ok = false;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* first = sqlite3_column_text(stmt, 0);
        ok = first && std::string(reinterpret_cast<const char*>(first)) == "ok";
    }
    sqlite3_finalize(stmt);
    return ok;
}

bool SqliteStore::startAfresh(const std::string& why) {
    // The file is closed before it moves, so that nothing of the old connection touches the new files.
    sqlite3_close(db_);
    const auto aside = moveAside(path_);
    db_ = openFile(path_);
    if (!db_) db_ = openFile(":memory:");
    if (!aside || !db_) return false;

    // `load` creates the table in the new file but also fills `values_`, so the known values are
    // held apart meanwhile and put back even if it fails.
    std::map<std::string, std::string> known = std::move(values_);
    values_.clear();
    const bool fresh = load();
    values_ = std::move(known);
    if (!fresh) return false;
    // Queued removals can go, since the new file has no old rows. With values {a: 1} and a pending
    // removal of b, the queue becomes just {a: 1}.
    pending_.clear();
    for (const auto& [key, value] : values_)
        pending_[key] = value;
    movedAside_ = aside;
    log("settings store ", path_.string(), " ", why, "; it was moved to ", aside->string(),
        " and a new one started with the ", values_.size(), " settings still known");
    // Calling `write` rather than `flush` keeps damage in the new file from starting another
    // replacement here. If it fails, the queue stays for the next flush.
    if (write() != Written::Saved) log("settings could not be saved: ", sqlite3_errmsg(db_));
    return true;
}

SqliteStore::Written SqliteStore::write() {
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?, ?)", -1, &put,
                                nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?", -1, &del, nullptr);
    for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
        sqlite3_stmt* stmt = it->second ? put : del;
        // A statement that has been stepped must be reset before it accepts new bindings, and both
        // statements are reused across keys.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        if (it->second)
            sqlite3_bind_text(stmt, 2, it->second->data(), static_cast<int>(it->second->size()),
                              SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    // Finalizing a null statement does nothing, so this also serves when a prepare failed or was
    // skipped.
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        pending_.clear();
        return Written::Saved;
    }
    // Read before the rollback, which would overwrite the connection's last error.
    const int code = sqlite3_extended_errcode(db_);
    exec(db_, "ROLLBACK");
    return isDamage(rc) || isDamage(code) ? Written::Damaged : Written::Failed;
}

void SqliteStore::flush() {
    if (pending_.empty()) return;
    switch (write()) {
        case Written::Saved:
            return;
        case Written::Damaged:
            log("settings could not be saved: ", sqlite3_errmsg(db_));
            startAfresh("is damaged");
            return;
        case Written::Failed:
            log("settings could not be saved: ", sqlite3_errmsg(db_));
            return;
    }
}

}  // namespace engine
