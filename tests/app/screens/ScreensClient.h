#pragma once
// The whole client in the test's own process, started as the fleet program starts it, against a loopback
// test server: real sockets and HTTP to 127.0.0.1, a virtual clock from the real time moved on in fixed
// frames of game time (each frame first waits, in real time, for the answers on their way), the start-up
// loader at once, the automatic login with the development account, and the log kept line by line. The
// network goes back to the test's fakes before the server stops.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "support/TempDir.h"
#include "support/TestServerProcess.h"

namespace screens_test {

class ScreensClient {
  public:
    static constexpr double kFrame = 1.0 / 60;

    explicit ScreensClient(const testing_support::TestServerProcess& server);
    ~ScreensClient();
    ScreensClient(const ScreensClient&) = delete;
    ScreensClient& operator=(const ScreensClient&) = delete;

    void runFrame();
    void runFor(double seconds);
    // Frames until the main scene runs; false after `seconds` of game time without it.
    bool reachMainScene(double seconds);

    // The log's lines since the last `takeLines`.
    std::vector<std::string> takeLines();

  private:
    testing_support::TempDir writable_;
    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace screens_test
