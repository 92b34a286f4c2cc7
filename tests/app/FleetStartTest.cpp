/*
 * Runs the built fleet program as a child process without a window and judges it by its exit code
 * and the first line it prints, which with --dump-scene names the scene running at exit.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempDir.h"
#include "support/TestServerProcess.h"

namespace {

const std::string kProgram = std::string(FLEET_BINARY_DIR) + "/fleet";

struct FleetRun {
    int exitCode = -1;
    std::string out;
};

// The arguments pass through the shell unquoted, so they must hold no spaces or shell characters
// within a value. Each run gets a fresh data folder, so no settings carry over from the one
// before.
FleetRun runFleet(const std::string& arguments) {
    testing_support::TempDir data;
    std::string command = kProgram + " --data-dir " + data.path().string() + " " + arguments + " 2>/dev/null";
    FleetRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads to the end of the output before pclose, so the child cannot block on a full pipe.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Without a line break find gives npos, and substr then returns the whole text.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(FleetStart, TheLoaderRunsToTheLoginSceneWithinTwelveSeconds) {
    ASSERT_TRUE(std::filesystem::exists(kProgram)) << "build the fleet program before its tests";
    // A gate where nothing listens, so that no server found on the edition's gate logs in.
    const std::string resources =
        std::string("--res-dir ") + FLEET_SOURCE_DIR +
        "/res --gate http://127.0.0.1:" + std::to_string(testing_support::TestServerProcess::unusedPort());

    // Brackets the loader's pace on the virtual clock: after 9.9 s, or 594 frames, it must still
    // be loading, and after 12 s, or 720 frames, it must be done.
    FleetRun early = runFleet("--headless --seconds 9.9 --dump-scene " + resources);
    EXPECT_EQ(early.exitCode, 0);
    EXPECT_EQ(firstLine(early.out), "MainLoadingScene");

    FleetRun done = runFleet("--headless --seconds 12 --dump-scene " + resources);
    EXPECT_EQ(done.exitCode, 0);
    EXPECT_EQ(firstLine(done.out), "LoginScene");
}

}  // namespace
