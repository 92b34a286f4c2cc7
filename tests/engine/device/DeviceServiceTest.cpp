/*
 * Checks the identity and text helpers of DeviceService. The device id lives in the installed
 * KeyValueStore: deviceId returns the one stored there, or makes one and stores it. The store is
 * shared by the whole process, so the first test swaps it to play two runs of the app over one
 * database file.
 */
#include "engine/device/DeviceService.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using engine::DeviceService;
using engine::KeyValueStore;

TEST(DeviceService, TheDeviceIdIsMadeOnceAndSurvivesARestart) {
    testing_support::TempDir dir;
    auto path = dir.path() / "settings.db";
    std::string first;
    {
        KeyValueStore::install(engine::SqliteStore::open(path));
        first = DeviceService::deviceId();
        EXPECT_EQ(KeyValueStore::current().getString(DeviceService::kDeviceIdKey), first);
        EXPECT_EQ(DeviceService::deviceId(), first);
        // Taken out before the same path is opened again, so the second run has to find the id in
        // the database.
        KeyValueStore::install(nullptr);
    }
    KeyValueStore::install(engine::SqliteStore::open(path));  // the next run of the app
    EXPECT_EQ(DeviceService::deviceId(), first);

    KeyValueStore::install(nullptr);
    // With no store installed, current still gives one that can be written. An id already there is
    // returned as it stands, even when it does not have the form of a GUID.
    KeyValueStore::current().setString(DeviceService::kDeviceIdKey, "kept-from-before");
    EXPECT_EQ(DeviceService::deviceId(), "kept-from-before");
}

TEST(DeviceService, GuidsAreUniqueAndBase64IsStandard) {
    std::set<std::string> seen;
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (int i = 0; i < 1000; ++i) {
        std::string id = DeviceService::guid();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);

    // Twelve bytes fill four groups of three and need no padding; the two bytes below leave one
    // place for an equals sign.
    EXPECT_EQ(DeviceService::deviceBase64Encode("421700000000"), "NDIxNzAwMDAwMDAw");
    EXPECT_EQ(DeviceService::deviceBase64Encode("ab"), "YWI=");
    EXPECT_EQ(DeviceService::deviceBase64Encode(""), "");
    EXPECT_EQ(DeviceService::platformName(), "linux");
}
