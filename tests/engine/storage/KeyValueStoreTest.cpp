#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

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
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SqliteStore::open(path);
        store->setString("flushed", "kept");
        store->flush();
        store->setString("unflushed", "lost");
        char c = 1;
        (void)!write(ready[1], &c, 1);
        pause();  // killed here, before any further flush
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = SqliteStore::open(path);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->movedAside());
    EXPECT_EQ(store->getString("flushed"), "kept");
    EXPECT_FALSE(store->contains("unflushed"));
}

TEST(KeyValueStore, GarbageStoreIsMovedAsideAndAFreshOneWorks) {
    TempDir dir;
    auto path = dir.write("settings.db", std::string(4096, 'G'));
    auto store = SqliteStore::open(path);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->movedAside());
    EXPECT_TRUE(std::filesystem::exists(*store->movedAside()));
    std::ifstream kept(*store->movedAside());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), std::string(4096, 'G'));
    store->setString("k", "v");
    store->flush();
    store.reset();
    auto again = SqliteStore::open(path);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->movedAside());
    EXPECT_EQ(again->getString("k"), "v");
}
