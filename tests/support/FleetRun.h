#pragma once
// Runs the built client program once with a fresh data folder and collects what it printed.

#include <string>

namespace testing_support {

struct FleetRun {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error: the log and the command line's complaints
};

class TestServerProcess;

// The path of the built client program.
const std::string& fleetProgram();
FleetRun runFleet(const std::string& arguments);
// The client headless against `server`, with the tree's resources, the loader run at once, `seconds` of
// game time in fixed frames and the scene dumped at the end, then `arguments`.
FleetRun runFleetAgainst(const TestServerProcess& server, double seconds, const std::string& arguments);

}  // namespace testing_support
