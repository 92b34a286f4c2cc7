/*
 * Checks that an SQLite-backed key-value store keeps flushed values through a reopen, a killed
 * process and a damaged file. The tests open a store on a file in a temporary folder, write, flush
 * and let go of it, then open the same path again to see what reached the disk. Two helpers reach
 * the file behind the store's back, one by SQL and one by overwriting a page. A store that had to
 * give up its file reports the old one's new place through movedAside().
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "engine/storage/SqliteStore.h"
#include "support/TempDir.h"

using engine::SqliteStore;
using testing_support::TempDir;

TEST(KeyValueStore, RoundTripAcrossReopen) {
    TempDir dir;
    auto path = dir.path() / "settings.db";
    {
        auto store = SqliteStore::open(path);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getString("missing", "dflt"), "dflt");
        EXPECT_EQ(store->getInteger("missing", 9), 9);
        store->setString("userConfig", "[[\"1\",\"name\"]]");
        store->setInteger("current-version-code", 3);
        store->setBool("pushOil", true);
        store->setString("gone", "x");
        store->remove("gone");
        // A value reads back at once, before any flush.
        EXPECT_EQ(store->getInteger("current-version-code"), 3);
        store->flush();
    }
    auto store = SqliteStore::open(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getString("userConfig"), "[[\"1\",\"name\"]]");
    EXPECT_EQ(store->getInteger("current-version-code"), 3);
    EXPECT_TRUE(store->getBool("pushOil"));
    EXPECT_FALSE(store->contains("gone"));
    store->setString("text", "abc");
    EXPECT_EQ(store->getInteger("text", 5), 5);  // text that is no number reads as the fallback
}

TEST(KeyValueStore, FlushedValuesSurviveAKill) {
    TempDir dir;
    auto path = dir.path() / "settings.db";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The store is opened after the fork, in the child alone, because an SQLite connection must
    // not be carried across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SqliteStore::open(path);
        store->setString("flushed", "kept");
        store->flush();
        // Set but not flushed, so it must be missing after the kill.
        store->setString("unflushed", "lost");
        // The byte tells the parent that both values are set and the first is flushed. Without it
        // the kill could come before the flush and the test would depend on timing.
        char c = 1;
        (void)!write(ready[1], &c, 1);
        pause();  // killed here, before any further flush
        _exit(0);
    }
    char c = 0;
    // Blocks until the child has written its byte.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    // SIGKILL cannot be caught, so no destructor runs in the child and nothing can be flushed on
    // the way out.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    // Confirms that the child died by the signal and did not exit by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = SqliteStore::open(path);
    ASSERT_TRUE(store);
    // A kill between flushes is no damage: the file opens as it is and is not replaced.
    EXPECT_FALSE(store->movedAside());
    EXPECT_EQ(store->getString("flushed"), "kept");
    EXPECT_FALSE(store->contains("unflushed"));
}

TEST(KeyValueStore, GarbageStoreIsMovedAsideAndAFreshOneWorks) {
    TempDir dir;
    // 4096 bytes of one letter lack the header that SQLite requires, so the file cannot be opened
    // as a database.
    auto path = dir.write("settings.db", std::string(4096, 'G'));
    auto store = SqliteStore::open(path);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->movedAside());
    EXPECT_TRUE(std::filesystem::exists(*store->movedAside()));
    // The rejected file is kept byte for byte under its new name.
    std::ifstream kept(*store->movedAside());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), std::string(4096, 'G'));
    store->setString("k", "v");
    store->flush();
    // Closes the store before the path is opened again; the second open must find a sound file and
    // move nothing.
    store.reset();
    auto again = SqliteStore::open(path);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->movedAside());
    EXPECT_EQ(again->getString("k"), "v");
}

namespace {

// Runs one statement on the store's file with a connection of the test's own; the first column of the
// first row, as a number.
long long query(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // Stays -1 when the statement fails or gives no row. An UPDATE gives none, so it runs and its
    // result is -1.
    long long first = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        first = sqlite3_column_int64(stmt, 0);
    // The statement must be finalized before the close, which otherwise refuses with SQLITE_BUSY.
    // Finalizing a null statement does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return first;
}

// Zeroes the root page of the key index: the rows still read, every write that needs the index fails.
void damageTheKeyIndex(const std::filesystem::path& path) {
    // SQLite names the index it makes for a table's unique key this way, and sqlite_master holds
    // the number of its root page.
    const long long root =
        query(path, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'");
    const long long pageSize = query(path, "PRAGMA page_size");
    // Page 1 holds the file header and the schema, and zeroing it would ruin the whole file. This
    // also catches the -1 of a failed query.
    ASSERT_GT(root, 1);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Pages count from 1, so page n starts at (n - 1) * pageSize: page 3 of 4096 bytes starts at
    // 8192.
    file.seekp((root - 1) * pageSize);
    const std::string zeros(static_cast<std::size_t>(pageSize), '\0');
    file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

}  // namespace

TEST(KeyValueStore, ADamagedButReadableStoreKeepsItsValuesAndSavesNewOnes) {
    struct Case {
        const char* name;
        bool whileOpen;  // the file is damaged while a store holds it open
    } cases[] = {{"damaged before it is opened", false}, {"damaged while it is open", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto path = dir.path() / "settings.db";
        {
            auto store = SqliteStore::open(path);
            ASSERT_TRUE(store);
            store->setString("device-id", "dev-42");
            // With device-id this makes 301 rows, the count checked after the damage.
            for (int i = 0; i < 300; ++i)
                store->setString("key" + std::to_string(i), std::string(100, 'v'));
            store->flush();
        }
        std::shared_ptr<SqliteStore> store;
        if (c.whileOpen) {
            store = SqliteStore::open(path);
            ASSERT_TRUE(store);
            ASSERT_FALSE(store->movedAside());
            // Another writer's change makes the store read the damaged page from the file again.
            query(path, "UPDATE kv SET value = 'w' WHERE key = 'key0'");
        }
        // The update above comes first, because finding a row by its key uses the index that is
        // zeroed here.
        damageTheKeyIndex(path);
        ASSERT_EQ(query(path, "SELECT count(value) FROM kv"), 301) << "the rows still read";
        if (!c.whileOpen) store = SqliteStore::open(path);
        ASSERT_TRUE(store);
        // Damage done beforehand is found while opening and the file is moved at once. In a store
        // already open it shows later, when a write needs the index.
        EXPECT_EQ(store->movedAside().has_value(), !c.whileOpen);

        store->setString("after", "saved");
        store->flush();
        // By the end of the flush both cases have come to the same place: the old file is moved
        // aside and a new one holds the values.
        ASSERT_TRUE(store->movedAside());
        EXPECT_TRUE(std::filesystem::exists(*store->movedAside()));
        store.reset();

        // The new file must be sound and hold both the rows carried over and the value saved after
        // the damage. key0 is not compared, since one of the cases changes it.
        auto again = SqliteStore::open(path);
        ASSERT_TRUE(again);
        EXPECT_FALSE(again->movedAside());
        EXPECT_EQ(again->getString("after"), "saved");
        EXPECT_EQ(again->getString("device-id"), "dev-42");
        EXPECT_EQ(again->getString("key299"), std::string(100, 'v'));
    }
}
