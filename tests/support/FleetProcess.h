#pragma once
// Runs the built client program headless in real time, with its standard output and error in files of a
// folder of its own, until the test stops it as a player closing it would (SIGTERM). For end-to-end tests
// that wait for what the client does over loopback.

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/TempDir.h"

namespace testing_support {

class FleetProcess {
  public:
    // Starts `fleet --headless --data-dir <fresh folder>` with `args` added.
    explicit FleetProcess(const std::vector<std::string>& args);
    ~FleetProcess();
    FleetProcess(const FleetProcess&) = delete;
    FleetProcess& operator=(const FleetProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Stops the program and gives its exit code (-1 when it did not exit by itself after the signal).
    int stop();
    std::string out() const;
    std::string log() const;

  private:
    TempDir dir_;
    pid_t pid_ = -1;
    int exitCode_ = -1;
};

}  // namespace testing_support
