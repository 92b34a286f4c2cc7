#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FleetRun.h"
#include "support/TestServerProcess.h"

using testing_support::fleetProgram;
using testing_support::FleetRun;
using testing_support::runFleet;

namespace {

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(FleetStart, TheLoaderRunsToTheLoginSceneWithinTwelveSeconds) {
    ASSERT_TRUE(std::filesystem::exists(fleetProgram())) << "build the fleet program before its tests";
    // A gate where nothing listens, so that no server found on the edition's gate logs in.
    const std::string resources =
        std::string("--res-dir ") + FLEET_SOURCE_DIR +
        "/res --gate http://127.0.0.1:" + std::to_string(testing_support::TestServerProcess::unusedPort());

    FleetRun early = runFleet("--headless --seconds 9.9 --dump-scene " + resources);
    EXPECT_EQ(early.exitCode, 0);
    EXPECT_EQ(firstLine(early.out), "MainLoadingScene");

    FleetRun done = runFleet("--headless --seconds 12 --dump-scene " + resources);
    EXPECT_EQ(done.exitCode, 0);
    EXPECT_EQ(firstLine(done.out), "LoginScene");
}

// From the project's folder the resources are its "res", found there or named relative; either reads
// every file of the start as the absolute folder does.
TEST(FleetStart, AResourceFolderNamedRelativeReadsItsConfigurationAndTables) {
    ASSERT_TRUE(std::filesystem::exists(fleetProgram())) << "build the fleet program before its tests";
    std::filesystem::current_path(FLEET_SOURCE_DIR);
    const std::string gate =
        " --gate http://127.0.0.1:" + std::to_string(testing_support::TestServerProcess::unusedPort());
    for (const std::string resources : {"", "--res-dir res", "--res-dir ./res/"}) {
        SCOPED_TRACE(resources);
        FleetRun run = runFleet("--headless --fast-start --seconds 1 --dump-scene " + resources + gate);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(firstLine(run.out), "LoginScene");
        for (const char* missing : {"cannot read", "has no file"})
            EXPECT_EQ(run.err.find(missing), std::string::npos) << run.err;
    }
}

}  // namespace
