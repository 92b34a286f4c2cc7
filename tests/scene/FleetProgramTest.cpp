/*
 * Runs the built fleet program through a shell and judges it by its exit code and standard output.
 * Each run gets a data folder of its own, so no run sees another's saved state, and standard error
 * is thrown away. The program has to be built in FLEET_BINARY_DIR beforehand.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

struct FleetRun {
    int exitCode = -1;
    std::string out;
};

const std::string kProgram = std::string(FLEET_BINARY_DIR) + "/fleet";

FleetRun runFleet(const std::string& arguments) {
    testing_support::TempDir data;
    std::string command = kProgram + " --data-dir " + data.path().string() + " " + arguments + " 2>/dev/null";
    FleetRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // The exit code stays -1 here, which neither test accepts.
    if (!pipe) return run;
    char buffer[4096];
    // Reads until the program closes its output, and only then is pclose called to collect the
    // status.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(FleetProgram, HeadlessRunDumpsTheSceneAndExits) {
    ASSERT_TRUE(std::filesystem::exists(kProgram)) << "build the fleet program before its tests";
    FleetRun run = runFleet("--headless --seconds 1 --dump-scene");
    EXPECT_EQ(run.exitCode, 0);
    // Without a newline find gives npos, and substr then takes the whole output.
    std::string firstLine = run.out.substr(0, run.out.find('\n'));
    EXPECT_EQ(firstLine, "MainLoadingScene");
}

TEST(FleetProgram, BadFlagsAndValuesExitWithTwo) {
    // The escaped quotes reach the shell, which turns them into an empty argument.
    for (const char* arguments : {"--no-such-flag", "--seconds abc", "--seconds -1", "--gate ftp://gate",
                                  "--res-dir /no/such/folder", "--platid \"\""}) {
        FleetRun run = runFleet(std::string("--headless ") + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
}

}  // namespace
