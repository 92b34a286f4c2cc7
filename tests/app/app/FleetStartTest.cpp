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

}  // namespace
