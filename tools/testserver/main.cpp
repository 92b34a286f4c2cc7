// fleet-testserver: a loopback gate, game server and chat server in one program, answering from fixtures.
// It binds 127.0.0.1 only, prints one line of JSON with its ports, takes control commands as JSON lines on
// its standard input, and stops by itself when that input ends (its parent is gone), when its parent
// process changes, or when its time limit passes.

#include "Accounts.h"
#include "Certificate.h"
#include "Faults.h"
#include "Fixtures.h"
#include "FrameServer.h"
#include "GateServer.h"
#include "RequestLog.h"

#include "engine/core/JsonText.h"

#include <poll.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

// The parser in main binds these fields by reference, so an option that is not given keeps the
// value set here. An empty certDir selects a temporary folder, and an empty log means no request
// log.
struct Options {
    int httpPort = 0, gamePort = 0, chatPort = 0, silentPort = 0;
    bool tls = false;
    int httpsPort = 0, gameTlsPort = 0, chatTlsPort = 0;
    std::string tlsName = "localhost";
    std::string certDir;
    std::string fixtures = FLEET_TESTSERVER_FIXTURES;
    std::string scenario = "default";
    std::string log;
    double timeLimit = 600;
    bool noStdin = false;
};

// A one-way switch shared by the main thread and the control thread: once requested_ is true,
// nothing sets it back, so every later wait returns true without sleeping.
class Shutdown {
  public:
    void request(const char* why) {
        std::lock_guard lock(mutex_);
        // Only the first reason is printed; later requests, such as input ending after a quit
        // command, change nothing.
        if (requested_) return;
        requested_ = true;
        std::fprintf(stderr, "fleet-testserver: stopping (%s)\n", why);
        changed_.notify_all();
    }
    // True once stopping was asked for; waits at most `slice`.
    bool wait(std::chrono::milliseconds slice) {
        std::unique_lock lock(mutex_);
        // The predicate covers both a request made before the wait began and a spurious wake-up.
        // With a slice of zero this is just a look at the flag.
        changed_.wait_for(lock, slice, [&] { return requested_; });
        return requested_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool requested_ = false;
};

// The flush matters because standard output is block-buffered when it is a pipe, and the reader
// would otherwise wait for a line still held here. There is no lock: main calls this before the
// control thread exists, and afterwards only that thread does.
void say(const nlohmann::json& line) {
    std::string text = engine::encodeJson(line) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// The keys are independent, so one command may carry several, and they take effect in the order
// tested here. An exception skips the rest but still yields an acknowledgement:
// {"id":7,"quit":"yes"} fails on the type of "quit", returns ack 7 with an error, and does not
// stop the server.
nlohmann::json runCommand(const nlohmann::json& command, testserver::Faults& faults,
                          testserver::FrameServer& frames, Shutdown& shutdown) {
    // The id is echoed whatever its JSON type, and is null when absent. The contains test is
    // required, since indexing a const object with a missing key is undefined.
    nlohmann::json ack = {{"ack", command.contains("id") ? command["id"] : nlohmann::json()}};
    try {
        if (command.contains("fault")) faults.add(testserver::parseFault(command["fault"]));
        if (command.value("clear_faults", false)) faults.clear();
        if (command.contains("chat_push")) frames.pushChat(command["chat_push"]);
        if (command.contains("game_push")) frames.pushGame(command["game_push"]);
        if (command.value("quit", false)) shutdown.request("asked to quit");
    } catch (const std::exception& error) {
        ack["error"] = error.what();
    }
    return ack;
}

// Reads control commands until the input ends or the server stops.
void readControl(testserver::Faults& faults, testserver::FrameServer& frames, Shutdown& shutdown) {
    // Holds input whose newline has not arrived yet, because a read may end in the middle of a
    // command or bring several at once.
    std::string pending;
    char buffer[4096];
    while (!shutdown.wait(std::chrono::milliseconds(0))) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        // The 100 ms limit lets the loop look at the shutdown flag again while no input comes; a
        // blocking read here would hold up the join in main. An interrupted poll also just tries
        // again.
        if (::poll(&input, 1, 100) <= 0) continue;
        ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // Zero is the end of input and a negative count a read error; both stop the server. Text
        // left in pending without a newline is not run.
        if (count <= 0) return shutdown.request("standard input ended");
        pending.append(buffer, static_cast<std::size_t>(count));
        // The erase sits in the loop header so that the continue for a blank line removes that
        // line too. Lines already read behind a quit command are still run and acknowledged.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::string line = pending.substr(0, end);
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            auto command = engine::decodeJson(line);
            if (!command || !command->is_object())
                say({{"ack", nullptr}, {"error", "a command is one JSON object a line"}});
            else
                say(runCommand(*command, faults, frames, shutdown));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"The fleet client's loopback test servers: gate, game server and chat server."};
    app.add_option("--http-port", options.httpPort, "gate port (0: a free one)");
    app.add_option("--game-port", options.gamePort, "game server port (0: a free one)");
    app.add_option("--chat-port", options.chatPort, "chat server port (0: a free one)");
    app.add_option("--silent-port", options.silentPort,
                   "port that accepts and never answers (0: a free one)");
    app.add_flag("--tls", options.tls, "also serve https and TLS game and chat ports");
    app.add_option("--https-port", options.httpsPort, "https gate port (0: a free one)");
    app.add_option("--game-tls-port", options.gameTlsPort, "TLS game server port (0: a free one)");
    app.add_option("--chat-tls-port", options.chatTlsPort, "TLS chat server port (0: a free one)");
    app.add_option("--tls-name", options.tlsName, "host name in the certificate");
    app.add_option("--cert-dir", options.certDir,
                   "folder for cert.pem and key.pem (default: a temporary one)");
    app.add_option("--fixtures", options.fixtures, "fixture root");
    app.add_option("--scenario", options.scenario, "scenario folder under the fixture root");
    app.add_option("--log", options.log, "request log, JSON lines");
    app.add_option("--time-limit", options.timeLimit, "seconds before stopping by itself (0: no limit)");
    app.add_flag("--no-stdin", options.noStdin, "ignore standard input (no control commands)");
    app.footer(
        "Fixtures: <fixtures>/<scenario>/, then <fixtures>/default/ for what the scenario lacks.\n"
        "A game command's answer, looked for in the scenario's folder and then in the default one:\n"
        "  game/<cmd>+<param>=<value>.json  when the request's params hold that value\n"
        "  game/<cmd>/1.json, 2.json, ...   the n-th request gets n.json; past the last, the last again\n"
        "  game/<cmd>.json                  any other request\n"
        "In any fixture, ${now}, ${now+N} and ${now-N} are the server's present time in seconds (plus or\n"
        "minus N) when the answer is sent, ${start}, ${start+N} and ${start-N} the second the server\n"
        "started; ${host} and ${<port name>_port} are its own address.\n"
        "<scenario>/pushes.json: [{\"after\": <cmd>, \"delay_ms\": N, \"channel\": \"game\"|\"chat\", "
        "\"message\": {...}}], each sent once after the first answer to <cmd>.\n"
        "Control commands, one JSON object a line on standard input: {\"fault\":{...}}, "
        "{\"clear_faults\":true}, {\"chat_push\":{...}}, {\"game_push\":{...}}, {\"quit\":true}.\n"
        "A fault: {\"channel\":\"game\"|\"chat\"|\"http\", \"match\":..., \"kind\":..., \"times\":1}; "
        "kinds:\n"
        "  all channels: delay (ms), drop, invalid_json (an unclosed document), not_object, empty,\n"
        "                reply (reply: the answer given in full; cmd and rnum are filled in)\n"
        "  game, chat:   close, broken_json, bad_utf8, oversize (length: the header's length, default\n"
        "                16 MiB + 1), truncate, wrong_rnum, split, deep\n"
        "  http:         status (status), big (bytes)");
    // Returns from main on --help or a bad option, before any port is bound or file opened.
    CLI11_PARSE(app, argc, argv);

    // Taken before the servers are set up, as the value the main loop compares with: when the
    // parent dies this process is given another one, and getppid changes.
    pid_t parent = getppid();
    std::atomic<bool> stopping{false};
    Shutdown shutdown;
    testserver::Fixtures fixtures(options.fixtures, options.scenario);
    testserver::RequestLog log(options.log);
    testserver::Faults faults;
    testserver::Accounts accounts;
    testserver::FrameServer frames(fixtures, log, faults);
    // Both gates hold references to the same objects, so faults, accounts and the log are common
    // to http and https. Those objects are declared earlier because locals are destroyed in
    // reverse order and must outlive the gates.
    testserver::GateServer http(fixtures, log, faults, accounts, stopping);
    testserver::GateServer https(fixtures, log, faults, accounts, stopping);
    // Stays empty unless the folder is created below, so a folder given with --cert-dir is not
    // deleted at exit.
    std::filesystem::path madeCertDir;
    nlohmann::json ports = {{"host", "127.0.0.1"}};
    try {
        ports["game"] = frames.listen(testserver::Role::Game, options.gamePort);
        ports["chat"] = frames.listen(testserver::Role::Chat, options.chatPort);
        ports["silent"] = frames.listen(testserver::Role::Silent, options.silentPort);
        ports["http"] = http.bind(options.httpPort, nullptr);
        if (options.tls) {
            std::filesystem::path dir = options.certDir;
            if (dir.empty()) {
                std::string pattern =
                    (std::filesystem::temp_directory_path() / "fleet-testserver-XXXXXX").string();
                // mkdtemp replaces the X characters in place, which is why it gets the string's
                // own writable buffer; afterwards pattern holds the real path.
                if (!mkdtemp(pattern.data()))
                    throw std::runtime_error("cannot make a folder for the certificate");
                dir = madeCertDir = pattern;
            }
            auto certificate = testserver::makeSelfSignedCertificate(dir, options.tlsName);
            // One context serves both TLS listeners, game and chat, so they present the same
            // certificate.
            auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
            context->use_certificate_chain_file(certificate.certificate);
            context->use_private_key_file(certificate.key, asio::ssl::context::pem);
            ports["game_tls"] = frames.listen(testserver::Role::Game, options.gameTlsPort, context);
            ports["chat_tls"] = frames.listen(testserver::Role::Chat, options.chatTlsPort, context);
            ports["https"] = https.bind(options.httpsPort, &certificate);
            ports["cert"] = certificate.certificate;
        }
    } catch (const std::exception& error) {
        // Reached before the ports line is printed, so a parent sees a message on standard error
        // and exit status 1 rather than a partial list of ports.
        std::fprintf(stderr, "fleet-testserver: %s\n", error.what());
        return 1;
    }
    // Turns each bound port into a fixture variable: "game_tls" with 40123 becomes
    // ${game_tls_port}. The host and cert entries are strings and are passed over. This has to
    // follow the binding, when the real numbers are known, and precede the start calls, so that
    // the first answer can already use them.
    for (const auto& [name, value] : ports.items())
        if (value.is_number()) fixtures.setVariable(name + "_port", std::to_string(value.get<int>()));
    fixtures.setVariable("host", "127.0.0.1");

    frames.start();
    http.start();
    if (options.tls) https.start();
    // Printed after the servers start, so a parent may connect as soon as it reads this, and
    // before the control thread exists, so it comes ahead of any acknowledgement.
    say(ports);

    std::thread control;
    // The lambda captures locals of main by reference, so the thread must be joined before main
    // returns.
    if (!options.noStdin) control = std::thread([&] { readControl(faults, frames, shutdown); });
    auto started = std::chrono::steady_clock::now();
    // A request wakes this at once; the parent and the time limit are checked about every 200 ms,
    // so those stops may come that much late. The steady clock keeps the limit unaffected by
    // changes to the system time.
    while (!shutdown.wait(std::chrono::milliseconds(200))) {
        if (getppid() != parent) shutdown.request("the parent process ended");
        double ran = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (options.timeLimit > 0 && ran >= options.timeLimit) shutdown.request("time limit");
    }
    // Raised before the stop calls because both gates refer to this flag, and a delay in progress
    // is meant to end when the server stops.
    stopping = true;
    if (control.joinable()) control.join();
    // Called even without --tls, so stop has to accept a gate that was never bound or started.
    https.stop();
    http.stop();
    frames.stop();
    if (!madeCertDir.empty()) {
        // With an error code remove_all reports a failure instead of throwing, so a leftover
        // folder does not change the exit status.
        std::error_code ignored;
        std::filesystem::remove_all(madeCertDir, ignored);
    }
    return 0;
}
