#include "support/FleetRun.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/TempDir.h"

namespace testing_support {

const std::string& fleetProgram() {
    static const std::string program = std::string(FLEET_BINARY_DIR) + "/fleet";
    return program;
}

FleetRun runFleet(const std::string& arguments) {
    TempDir data;
    std::string command =
        fleetProgram() + " --data-dir " + data.path().string() + " " + arguments + " 2>/dev/null";
    FleetRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testing_support
