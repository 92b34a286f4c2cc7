#pragma once
// The game server and the chat server over the frame protocol, plain or TLS, and a silent port that takes
// connections and never says a word (for connect time-outs). One thread serves them all.
//
// The game server answers each request from its fixtures (GameReplies: by parameter, in sequence, or
// the one file of the command), with the request's `cmd` and `rnum` filled in; "test.echo" answers with
// the request's `params` as its `data`. The chat server answers
// "login" and "quit" and relays every "chat" message to all chat connections, the sender's included.
//
// A scenario's pushes.json lists pushes, each {`after`: a game command, `delay_ms`, `channel` "game" or
// "chat", `message`}: each is sent once, `delay_ms` after the first answer to its command, on the game
// connection that asked or to every chat connection. Pushes go into the request log.

#include "Faults.h"
#include "Fixtures.h"
#include "GameReplies.h"
#include "RequestLog.h"

#include <asio.hpp>
#include <asio/ssl.hpp>

#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace testserver {

enum class Role { Game, Chat, Silent };

class FrameServer {
  public:
    FrameServer(const Fixtures& fixtures, RequestLog& log, Faults& faults);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    // Binds 127.0.0.1:`port`, a free port when 0, and returns the port. Before `start`.
    int listen(Role role, int port, std::shared_ptr<asio::ssl::context> tls = nullptr);
    void start();
    void stop();
    // Sends `message` to every chat connection, or to every game connection. Any thread.
    void pushChat(const nlohmann::json& message);
    void pushGame(const nlohmann::json& message);

  private:
    class Session;
    struct Listener {
        Role role;
        std::unique_ptr<asio::ip::tcp::acceptor> acceptor;
        std::shared_ptr<asio::ssl::context> tls;
    };

    void accept(Listener& listener);
    void onFrame(const std::shared_ptr<Session>& session, const std::string& payload);
    void onGameRequest(const std::shared_ptr<Session>& session, const nlohmann::json& request);
    void onChatMessage(const std::shared_ptr<Session>& session, const nlohmann::json& message,
                       const std::string& payload);
    // Sends `reply`, spoiled as a fault for `name` on `channel` asks.
    void answer(const std::shared_ptr<Session>& session, const std::string& channel, const std::string& name,
                nlohmann::json reply);
    void later(int ms, std::function<void()> action);
    std::vector<std::shared_ptr<Session>> sessionsOf(Role role);
    // Schedules the pushes of the scenario that wait for the first answer to `command`.
    void pushAfter(const std::shared_ptr<Session>& session, const std::string& command);

    const Fixtures& fixtures_;
    GameReplies replies_;
    RequestLog& log_;
    Faults& faults_;
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::vector<std::weak_ptr<Session>> sessions_;
    std::set<std::shared_ptr<asio::steady_timer>> timers_;
    nlohmann::json pushes_;
    std::set<std::size_t> pushed_;
    std::thread thread_;
};

}  // namespace testserver
