#pragma once
// Runs the loopback test server (fleet-testserver) for one test: started on free ports, its request log
// and certificate in a folder of its own, stopped (and the folder removed) when the object goes. The
// server also stops by itself if the test process dies, since its standard input then ends.

#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class TestServerProcess {
  public:
    // Starts the server with `args` added to its command line (say {"--scenario", "nettest"} or
    // {"--tls"}; a "--time-limit" of them replaces the default 300 s); throws std::runtime_error when it
    // does not come up.
    explicit TestServerProcess(const std::vector<std::string>& args = {});
    ~TestServerProcess();
    TestServerProcess(const TestServerProcess&) = delete;
    TestServerProcess& operator=(const TestServerProcess&) = delete;

    static constexpr const char* kHost = "127.0.0.1";

    // The port printed under `name`: "http", "game", "chat", "silent", and with --tls "https",
    // "game_tls", "chat_tls"; throws when the server has no such port.
    int port(const std::string& name) const;
    // "http://127.0.0.1:<http port>" followed by `path`; "https://..." for the "https" port.
    std::string url(const std::string& path, const std::string& portName = "http") const;
    // The server's self-signed certificate (with --tls).
    std::string certificateFile() const;

    // Sends a control command and waits for its acknowledgement; throws when the server refuses it or
    // does not answer.
    void command(const nlohmann::json& command);
    // Spoils the next answer to `match` on `channel`; `extra` adds "ms", "status", "bytes" or "times".
    void fault(const std::string& channel, const std::string& match, const std::string& kind,
               const nlohmann::json& extra = nlohmann::json::object());
    // Every request the server logged so far, oldest first.
    std::vector<nlohmann::json> requests() const;
    // The fingerprint under which the log shows a password or token.
    static std::string redacted(std::string_view secret);

    void stop();

    // A loopback port that nothing listens on at the moment of the call.
    static int unusedPort();

  private:
    std::string readLine(int timeoutMs);

    TempDir dir_;
    pid_t pid_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    std::string buffered_;
    nlohmann::json info_;
    int nextCommand_ = 0;
};

// Runs `step` until `done` holds, waiting a millisecond between rounds for the loopback peers to answer.
// False when `rounds` ran out first.
bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& step, int rounds = 5000);

}  // namespace testing_support
