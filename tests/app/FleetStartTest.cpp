#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FleetRun.h"

using testing_support::fleetProgram;
using testing_support::FleetRun;
using testing_support::runFleet;

namespace {

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(FleetStart, TheLoaderRunsToTheLoginSceneWithinTwelveSeconds) {
    ASSERT_TRUE(std::filesystem::exists(fleetProgram())) << "build the fleet program before its tests";
    const std::string resources = std::string("--res-dir ") + FLEET_SOURCE_DIR + "/res";

    FleetRun early = runFleet("--headless --seconds 9.9 --dump-scene " + resources);
    EXPECT_EQ(early.exitCode, 0);
    EXPECT_EQ(firstLine(early.out), "MainLoadingScene");

    FleetRun done = runFleet("--headless --seconds 12 --dump-scene " + resources);
    EXPECT_EQ(done.exitCode, 0);
    EXPECT_EQ(firstLine(done.out), "LoginScene");
}

}  // namespace
