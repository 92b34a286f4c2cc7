/*
 * Runs the built program as a separate process and checks its exit code and output, for a short
 * headless run and for bad arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FleetRun.h"

using testing_support::fleetProgram;
using testing_support::FleetRun;
using testing_support::runFleet;

namespace {

TEST(FleetProgram, HeadlessRunDumpsTheSceneAndExits) {
    ASSERT_TRUE(std::filesystem::exists(fleetProgram())) << "build the fleet program before its tests";
    FleetRun run = runFleet("--headless --seconds 1 --dump-scene");
    EXPECT_EQ(run.exitCode, 0);
    std::string firstLine = run.out.substr(0, run.out.find('\n'));
    EXPECT_EQ(firstLine, "MainLoadingScene");
}

// The --headless flag is known to work from the test above, so code 2 must come from the argument
// after it; empty output means the scene was never dumped.
TEST(FleetProgram, BadFlagsAndValuesExitWithTwo) {
    for (const char* arguments : {"--no-such-flag", "--seconds abc", "--seconds -1", "--gate ftp://gate",
                                  "--res-dir /no/such/folder", "--platid \"\""}) {
        FleetRun run = runFleet(std::string("--headless ") + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
}

}  // namespace
