/*
 * Runs the test server as a child process and talks to it over two pipes, one JSON text a line.
 * The constructor spawns it and waits for its first line, an object that port, url and
 * certificateFile read from then on. command numbers each message and waits for the
 * acknowledgement with the same number; fault is built on it. requests reads the log file that the
 * server was told to write, and stop ends the child and closes both pipes.
 */
#include "support/TestServerProcess.h"

#include "tools/testserver/RequestLog.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testing_support {
namespace {

constexpr int kStartMs = 20000;
constexpr int kAnswerMs = 10000;
constexpr int kStopRounds = 500;  // of 10 ms

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

TestServerProcess::TestServerProcess(const std::vector<std::string>& args) {
    // A server that died must not take the test down with it when a command is written to it.
    signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> line{std::string(FLEET_BINARY_DIR) + "/fleet-testserver", "--log",
                                  (dir_.path() / "requests.jsonl").string(), "--cert-dir",
                                  dir_.path().string()};
    // The default limit is added only when the caller gives none, so the option is not passed
    // twice.
    if (std::find(args.begin(), args.end(), "--time-limit") == args.end())
        line.insert(line.end(), {"--time-limit", "300"});
    line.insert(line.end(), args.begin(), args.end());
    // These pointers reach into the strings of `line`, which must stay unchanged until the spawn
    // is done.
    std::vector<char*> argv;
    for (auto& arg : line)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int input[2], output[2];
    // Close-on-exec keeps the parent's pipe ends out of the child. If the child inherited the
    // write end of its own input, it would not see that input end when stop closes it. The copies
    // made by dup2 below do not carry the flag.
    if (pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    if (pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        throw std::runtime_error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    // The child has its own copies by now. Once the parent's are closed, reading the output
    // reports its end when the child is gone.
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    toServer_ = input[1];
    fromServer_ = output[0];
    if (spawned != 0) {
        // The pid is unspecified after a failed spawn, so it is reset before stop looks at it.
        // stop is called by hand because a constructor that throws does not run its destructor.
        pid_ = -1;
        stop();
        throw std::runtime_error("cannot start " + line[0]);
    }
    // A timeout gives an empty line, which does not parse and so ends in the same failure as a
    // wrong answer.
    std::string first = readLine(kStartMs);
    auto parsed = nlohmann::json::parse(first, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        stop();
        throw std::runtime_error("the test server did not come up");
    }
    info_ = std::move(parsed);
}

TestServerProcess::~TestServerProcess() {
    stop();
}

// Returns one line without its line break; bytes after it stay in buffered_ for the next call. An
// empty result means a timeout, a closed or failed pipe, or a blank line.
std::string TestServerProcess::readLine(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        auto end = buffered_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0 || fromServer_ < 0) return {};
        pollfd ready{fromServer_, POLLIN, 0};
        // A timeout or an interrupted wait goes round again, where the time left is worked out
        // anew against the fixed deadline.
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[4096];
        ssize_t count = ::read(fromServer_, chunk, sizeof chunk);
        if (count <= 0) return {};
        buffered_.append(chunk, static_cast<std::size_t>(count));
    }
}

int TestServerProcess::port(const std::string& name) const {
    auto found = info_.find(name);
    if (found == info_.end() || !found->is_number_integer())
        throw std::runtime_error("the test server has no port \"" + name + "\"");
    return found->get<int>();
}

std::string TestServerProcess::url(const std::string& path, const std::string& portName) const {
    std::string scheme = portName == "https" ? "https" : "http";
    return scheme + "://" + kHost + ":" + std::to_string(port(portName)) + path;
}

std::string TestServerProcess::certificateFile() const {
    return info_.value("cert", "");
}

void TestServerProcess::command(const nlohmann::json& command) {
    nlohmann::json sent = command;
    int id = ++nextCommand_;
    // Set on the copy, so this number replaces any "id" the caller put in.
    sent["id"] = id;
    std::string text = sent.dump() + "\n";
    if (toServer_ < 0 || ::write(toServer_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot reach the test server");
    while (true) {
        std::string line = readLine(kAnswerMs);
        if (line.empty()) throw std::runtime_error("the test server did not acknowledge " + command.dump());
        auto ack = nlohmann::json::parse(line, nullptr, false);
        // Other output and acknowledgements of other commands are skipped. The time limit starts
        // again with each line read.
        if (ack.is_discarded() || !ack.is_object() || !ack.contains("ack") || ack["ack"] != id) continue;
        if (ack.contains("error"))
            throw std::runtime_error("the test server refused: " + ack["error"].dump());
        return;
    }
}

void TestServerProcess::fault(const std::string& channel, const std::string& match, const std::string& kind,
                              const nlohmann::json& extra) {
    nlohmann::json description = extra;
    // Written after `extra` is copied, so the named arguments win over equal keys in it.
    description["channel"] = channel;
    description["match"] = match;
    description["kind"] = kind;
    command({{"fault", description}});
}

std::vector<nlohmann::json> TestServerProcess::requests() const {
    std::vector<nlohmann::json> entries;
    std::ifstream in(dir_.path() / "requests.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto entry = nlohmann::json::parse(line, nullptr, false);
        // A line that does not parse, such as one still being written, is left out.
        if (!entry.is_discarded()) entries.push_back(std::move(entry));
    }
    return entries;
}

std::string TestServerProcess::redacted(std::string_view secret) {
    return testserver::RequestLog::fingerprint(secret);
}

// May be called again: closed descriptors and the pid are set to -1, and both are checked before
// use.
void TestServerProcess::stop() {
    closeFd(toServer_);  // the server stops when its input ends
    if (pid_ > 0) {
        int status = 0;
        bool ended = false;
        for (int round = 0; round < kStopRounds && !ended; ++round) {
            // With WNOHANG, waitpid returns 0 while the child still runs. 500 rounds of 10 ms give
            // it about 5 seconds to end by itself.
            ended = waitpid(pid_, &status, WNOHANG) == pid_;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            kill(pid_, SIGKILL);
            // Collects the killed child, so that no zombie process remains.
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    // Closed only after the child has ended, so its last output does not meet a closed pipe.
    closeFd(fromServer_);
}

int TestServerProcess::unusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("cannot make a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back. Nothing
    // reserves the number once the socket is closed.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot find a free port");
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& step, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        // The step comes before the question, so even a condition that already holds gets one
        // step. With zero rounds neither is called and the answer is false.
        step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace testing_support
