#pragma once
// The app's two sockets, one to the game server and one to the chat server, as the game reaches them
// through one shared instance. Nothing here runs on a thread of its own: `poll` moves bytes and reports
// connection events, `getData` hands arrived replies to their callbacks, and both are called from the
// frame loop, so every callback runs there too.

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class NetEvent {
    Connected,  // the game socket is up
    Closed,     // the server ended the connection cleanly
    Error,      // a failed connect, a broken connection, a protocol error or a request that could not go
};
const char* netEventName(NetEvent event);

enum class Transport { Plain, Tls };

// One request as it goes out: its JSON text, written once, with what its reply is matched by beside it.
struct OutgoingRequest {
    std::string command;
    std::optional<long long> rnum;
    std::string text;
    bool wait = true;  // the caller's own flag, kept for whoever records the request
};

// A reply or chat message as its callback gets it: parsed once, where it arrived, into a JSON object; its
// text stays beside the value for callbacks that keep it.
struct Reply {
    std::string command;  // its `cmd`, empty when it has none
    std::optional<long long> rnum;
    nlohmann::json value;
    std::string text;
};

using ReplyCallback = std::function<void(const Reply& reply)>;
// The connect callback: the first text is "connect", for logging only; the second the connect result.
using SocketCallback = std::function<void(const std::string& origin, const std::string& text)>;
using NetHandler = std::function<void(NetEvent event, const std::string& detail)>;
using ChatConnectedHandler = std::function<void(const std::string& unused)>;
using ChatMessageHandler = std::function<void(const Reply& message)>;

class SocketService {
  public:
    static constexpr const char* kConnectSuccess = "success";

    virtual ~SocketService() = default;

    // Keeps the handler for the game socket's connection events.
    virtual void registerCheckNetHandler(NetHandler handler) = 0;
    // Opens the game socket, closing any earlier one without a word; `onConnect` gets "success" once the
    // socket is up, or the reason it could not be opened.
    virtual void connectServer(const std::string& host, int port, SocketCallback onConnect,
                               Transport transport = Transport::Plain) = 0;
    // Opens the chat socket; the chat handlers hear of it once it is up and of every message it brings.
    virtual void connectChatServer(const std::string& host, int port,
                                   Transport transport = Transport::Plain) = 0;
    // The process-wide functions the chat socket reports to.
    virtual void setChatHandlers(ChatConnectedHandler onConnected, ChatMessageHandler onMessage) = 0;
    // Sends one request; its reply goes to `callback` inside a later `getData`. The reply is matched by
    // the request's `rnum`, a "user.login" reply by its command alone.
    virtual void sendRequest(OutgoingRequest request, ReplyCallback callback) = 0;
    // Sends one chat message; nothing answers it, and it is dropped when the chat socket is down.
    virtual void sendChatRequest(const std::string& message) = 0;
    // Whether the chat socket is up: connected and not closed since.
    virtual bool chatConnected() const = 0;
    // Hands every reply that has arrived to its request's callback, in arrival order; a push (a frame
    // without `rnum` that is not a login reply) goes to the push handler in its place among them.
    virtual void getData() = 0;
    // Keeps the function that takes the game server's pushes; empty: pushes are logged and dropped.
    void setPushHandler(ReplyCallback handler) { pushHandler_ = std::move(handler); }
    // Closes both sockets. No callback or handler of theirs is called afterwards.
    virtual void disConnect() = 0;
    // The frame loop's network step.
    virtual void poll() = 0;

    // --- For runs on a virtual clock, which outrun any peer. Whether an answer is on its way, in real
    // time: a connect under way (for at most its time-out), or a request whose reply has not arrived (for
    // at most `replyTimeout` seconds after it went out). A service that answers within its own poll
    // awaits nothing.
    virtual bool awaitsAnswer(double replyTimeout) const { return false; }
    // Moves bytes until something arrives or for at most `seconds` of real time, and keeps what arrived
    // for the next poll and `getData`; calls nothing of the game's.
    virtual void waitForAnswer(double seconds) {}

    // The `rnum` of a request or reply, when it holds a whole number there.
    static std::optional<long long> requestNumber(const nlohmann::json& message);
    // `text` parsed, with its command and number read; nothing when it is not a JSON object, and then
    // `problem`, when given, says what it is instead (worded to follow "is").
    static std::optional<Reply> readReply(std::string text, std::string* problem = nullptr);
    // Whether a reply with this command and number answers a request with these.
    static bool answers(const std::string& replyCommand, std::optional<long long> replyRnum,
                        const std::string& requestCommand, std::optional<long long> requestRnum);

    // Whether a frame of the game server is a push: no `rnum` and not the login reply.
    static bool isPush(const Reply& reply);

    // The service in force; an Asio one until another is installed.
    static SocketService& current();
    // nullptr restores a fresh Asio service.
    static void install(std::shared_ptr<SocketService> service);

  protected:
    // Hands `reply` to the push handler when it is a push; false when it is none.
    bool takePush(const Reply& reply) const;

  private:
    ReplyCallback pushHandler_;
};

}  // namespace engine
