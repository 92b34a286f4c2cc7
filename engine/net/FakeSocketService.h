#pragma once
// A socket service without sockets, for tests of the code above it: it records what the game asked for,
// and the test plays the servers' part. Replies are matched and delivered inside `getData`, connection
// events and chat messages inside `poll`, as with the real service.

#include "engine/net/SocketService.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

class FakeSocketService : public SocketService {
  public:
    struct Connect {
        std::string host;
        int port = 0;
        Transport transport = Transport::Plain;
    };
    using Request = OutgoingRequest;

    void registerCheckNetHandler(NetHandler handler) override { netHandler_ = std::move(handler); }
    void connectServer(const std::string& host, int port, SocketCallback onConnect,
                       Transport transport = Transport::Plain) override;
    void connectChatServer(const std::string& host, int port,
                           Transport transport = Transport::Plain) override;
    void setChatHandlers(ChatConnectedHandler onConnected, ChatMessageHandler onMessage) override;
    void sendRequest(OutgoingRequest request, ReplyCallback callback) override;
    void sendChatRequest(const std::string& message) override { chatMessages_.push_back(message); }
    bool chatConnected() const override { return chatIsUp_; }
    void getData() override;
    void disConnect() override;
    void poll() override;

    const std::vector<Connect>& connects() const { return connects_; }
    const std::vector<Connect>& chatConnects() const { return chatConnects_; }
    const std::vector<Request>& requests() const { return requests_; }
    const std::vector<std::string>& chatMessages() const { return chatMessages_; }
    int disconnects() const { return disconnects_; }
    // Requests sent and not yet answered or dropped.
    std::size_t pendingCount() const { return pending_.size(); }

    // The game server's side; each takes effect in the next `poll`, a reply in the next `getData`.
    // Ends the connect in progress: "success", or a failure text that also raises an error event.
    void finishConnect(const std::string& result = kConnectSuccess);
    void reply(const std::string& replyJson);
    // A Closed or Error event drops every pending request, as a lost connection does.
    void raise(NetEvent event, const std::string& detail);
    // The chat server's side. The socket is up from the next `poll` until a new connect or `disConnect`.
    void chatUp();
    void pushChat(const std::string& messageJson);

  private:
    struct Pending {
        std::optional<long long> rnum;
        std::string command;
        ReplyCallback callback;
    };
    struct Event {
        enum class Kind { Connect, Net, ChatUp, ChatMessage } kind;
        std::string text;
        NetEvent event = NetEvent::Error;
    };

    void dropAll();

    NetHandler netHandler_;
    SocketCallback connectHandler_;
    ChatConnectedHandler chatConnected_;
    ChatMessageHandler chatMessage_;
    bool chatIsUp_ = false;
    std::vector<Connect> connects_, chatConnects_;
    std::vector<Request> requests_;
    std::vector<std::string> chatMessages_;
    int disconnects_ = 0;
    std::deque<Pending> pending_;
    std::deque<std::string> replies_;
    std::deque<Event> events_;
    unsigned generation_ = 0;
};

}  // namespace engine
