/*
 * Runs the client to its end through a shell and returns its exit code and both outputs.
 * runFleetAgainst only builds the arguments for a test server and leaves the run to runFleet.
 */
#include "support/FleetRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/TempDir.h"
#include "support/TestServerProcess.h"

namespace testing_support {

const std::string& fleetProgram() {
    static const std::string program = std::string(FLEET_BINARY_DIR) + "/fleet";
    return program;
}

FleetRun runFleet(const std::string& arguments) {
    TempDir data;
    // The pipe from popen carries standard output alone, so standard error goes to a file, read
    // after pclose when the program has finished writing. The file sits beside the program's data
    // folder, not in it.
    const auto errors = data.path() / "stderr";
    std::string command = fleetProgram() + " --data-dir " + (data.path() / "data").string() + " " +
                          arguments + " 2>" + errors.string();
    FleetRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // The result keeps exit code -1 when the shell could not be started.
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errors);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

FleetRun runFleetAgainst(const TestServerProcess& server, double seconds, const std::string& arguments) {
    // The stream writes 2.0 as "2" and 0.5 as "0.5", without the trailing zeros of std::to_string.
    std::ostringstream secondsText;
    secondsText << seconds;
    return runFleet("--headless --fast-start --dump-scene --res-dir " + std::string(FLEET_SOURCE_DIR) +
                    "/res --gate " + server.url("") + " --seconds " + secondsText.str() + " " + arguments);
}

}  // namespace testing_support
