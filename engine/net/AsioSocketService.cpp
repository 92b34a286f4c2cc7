/*
 * Runs a game connection and a chat connection from the frame loop and hands what arrives to the
 * registered handlers. Each poll runs ready I/O, fails connects that are overdue, moves game input
 * into a queue and delivers it up to the first reply; getData delivers the replies and what stands
 * behind them. Chat input skips that queue and is handled within poll. Handlers may reconnect or
 * disconnect while they run, so the code takes items and callbacks out of shared state before
 * calling them and compares generation counters afterwards.
 */
#include "engine/net/AsioSocketService.h"

#include "engine/core/Clock.h"
#include "engine/core/ExceptionBarrier.h"
#include "engine/core/Log.h"
#include "engine/net/FrameConnection.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>

namespace engine {
namespace {

// What the game socket has for the game, in the order it happened.
struct GameItem {
    // ConnectFailed ends an attempt that never came up and also answers the connect callback;
    // Event goes to the net handler alone.
    enum class Kind { Reply, Connected, ConnectFailed, Event };
    Kind kind;
    std::string text{};  // the reason of a failure
    NetEvent event = NetEvent::Error;
    // True when the connection is over, which drops the requests still waiting. A request that
    // could not be sent sets it false, so the others go on waiting.
    bool endsConnection = false;
    Reply reply{};
};

using RealClock = std::chrono::steady_clock;

// A request waiting for its reply. It leaves the list when a reply matches or the connection ends,
// not when its time runs out: after that awaitsAnswer merely stops counting it, and a late reply
// still finds its callback.
struct Pending {
    std::optional<long long> rnum;
    std::string command;
    ReplyCallback callback;
    RealClock::time_point sent;
};

// The limit itself is outside: with 2 seconds allowed, 1.9 elapsed is within and 2.0 is not.
bool within(RealClock::time_point since, double seconds, RealClock::time_point now) {
    return now - since < std::chrono::duration<double>(seconds);
}

}  // namespace

struct AsioSocketService::Impl {
    explicit Impl(const AsioSocketService& service) : owner(service) {}

    const AsioSocketService& owner;
    asio::io_context io;
    std::string trustedFile;
    double connectTimeout = kDefaultConnectTimeout;

    NetHandler netHandler;
    SocketCallback connectHandler;
    ChatConnectedHandler chatConnected;
    ChatMessageHandler chatMessage;

    std::shared_ptr<FrameConnection> game;
    // The deadline is on the injected clock and is checked by poll; the start time below is on the
    // real clock and is used by awaits, so a wait is bounded even when the injected clock stands
    // still.
    double gameDeadline = 0;
    RealClock::time_point gameStarted;
    // Set once the connection has reported itself connected. It decides whether an ending counts
    // as a failed connect or as a lost connection.
    bool gameUp = false;
    // Raised whenever the game connection is closed or replaced, so code that has just called a
    // handler can tell whether its connection is still the current one.
    unsigned gameGeneration = 0;
    std::deque<GameItem> gameItems;
    std::deque<Pending> pending;

    std::shared_ptr<FrameConnection> chat;
    double chatDeadline = 0;
    RealClock::time_point chatStarted;
    unsigned chatGeneration = 0;

    // Starts a connection and returns it while it is still connecting. Null means nothing was
    // started and the error says why; failures after that arrive through the connection's incoming
    // items.
    std::shared_ptr<FrameConnection> open(const std::string& host, int port, Transport transport,
                                          std::string& error) {
        if (port <= 0 || port > 65535) {
            error = "invalid port " + std::to_string(port);
            return nullptr;
        }
        // Stays null for a plain connection. Each TLS connection gets a context of its own, so a
        // changed certificate file affects later connections only.
        std::shared_ptr<asio::ssl::context> tls;
        if (transport == Transport::Tls) {
            tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
            SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
            asio::error_code failed;
            tls->set_default_verify_paths(failed);
            if (!trustedFile.empty()) {
                tls->load_verify_file(trustedFile, failed);
                if (failed) {
                    error = "cannot read the trusted certificates " + trustedFile + ": " + failed.message();
                    return nullptr;
                }
            }
            // Makes the handshake fail when the server's certificate does not verify against the
            // certificates loaded above.
            tls->set_verify_mode(asio::ssl::verify_peer);
        }
        auto connection = std::make_shared<FrameConnection>(io, std::move(tls));
        connection->start(host, port);
        return connection;
    }

    // A context that ran out of work stops, and runs nothing more until it is restarted.
    void resume() {
        if (io.stopped()) io.restart();
    }

    // Drops everything tied to the old connection without calling any callback: queued items,
    // waiting requests and the connect handler. connectServer must therefore call this before it
    // stores the new handler.
    void closeGame() {
        if (game) game->close();
        game.reset();
        gameUp = false;
        gameItems.clear();
        pending.clear();
        connectHandler = nullptr;
        ++gameGeneration;
    }

    void closeChat() {
        if (chat) chat->close();
        chat.reset();
        ++chatGeneration;
    }

    // Moves what the connection received into the queue and calls no handlers, so waitForAnswer
    // can use it too.
    void collectGame() {
        if (!game) return;
        for (auto& in : game->take()) {
            using Kind = FrameConnection::Incoming::Kind;
            if (in.kind == Kind::Connected) {
                gameUp = true;
                gameItems.push_back({GameItem::Kind::Connected});
            } else if (in.kind == Kind::Frame) {
                std::string problem;
                auto reply = readReply(std::move(in.text), &problem);
                if (!reply) {
                    // After an unreadable message the rest of this batch is dropped. Waiting
                    // requests are cleared only when the queued event is dispatched, so replies
                    // queued ahead of it still find theirs.
                    game->close();
                    gameItems.push_back({GameItem::Kind::Event,
                                         "protocol error: a message that is " + problem, NetEvent::Error,
                                         true});
                    break;
                }
                gameItems.push_back({GameItem::Kind::Reply, {}, NetEvent::Error, false, std::move(*reply)});
            } else if (!gameUp) {
                gameItems.push_back({GameItem::Kind::ConnectFailed, std::move(in.text)});
            } else {
                NetEvent event = in.kind == Kind::Closed ? NetEvent::Closed : NetEvent::Error;
                gameItems.push_back({GameItem::Kind::Event, std::move(in.text), event, true});
            }
        }
        // The connection goes but the queue stays, so its last replies and its ending are still
        // delivered. From here on sendRequest reports that there is no connection.
        if (!game->open()) {
            game.reset();
            gameUp = false;
        }
    }

    // True when the answer has been collected but not yet handed over by getData. Without this
    // check a caller would go on waiting for something already here.
    bool replied(const Pending& request) const {
        return std::any_of(gameItems.begin(), gameItems.end(), [&](const GameItem& item) {
            return item.kind == GameItem::Kind::Reply &&
                   answers(item.reply.command, item.reply.rnum, request.command, request.rnum);
        });
    }

    // Tells whether waiting can still bring something: a connect in progress within its time, or a
    // request without a reply that is younger than the time-out. With a time-out of 5, a request
    // sent 6 seconds ago no longer counts.
    bool awaits(double replyTimeout) const {
        const auto now = RealClock::now();
        if (chat && chat->connecting() && within(chatStarted, connectTimeout, now)) return true;
        if (!game) return false;
        if (game->connecting()) return within(gameStarted, connectTimeout, now);
        return std::any_of(pending.begin(), pending.end(), [&](const Pending& request) {
            return within(request.sent, replyTimeout, now) && !replied(request);
        });
    }

    void notify(NetEvent event, const std::string& detail) {
        if (event != NetEvent::Connected) log("socket: ", netEventName(event), ": ", detail);
        // Called through a copy, because the handler may register another one while it runs.
        auto handler = netHandler;
        if (handler) handler(event, detail);
    }

    void finishConnect(const std::string& result) {
        // Taken out before the call, so it runs at most once and may itself start a new connect,
        // which stores a fresh handler.
        auto handler = std::move(connectHandler);
        connectHandler = nullptr;
        if (handler) handler("connect", result);
    }

    // Pushes are offered to the base service first and never matched to a request. Otherwise the
    // oldest matching request gets the reply.
    void deliver(const Reply& reply) {
        if (owner.takePush(reply)) return;
        auto match = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) {
            return answers(reply.command, reply.rnum, p.command, p.rnum);
        });
        if (match == pending.end()) {
            log("socket: a reply to \"", reply.command, "\" rnum ",
                reply.rnum ? std::to_string(*reply.rnum) : "none", " matches no request; dropped");
            return;
        }
        // The entry is removed before the call, since the callback may send requests or
        // disconnect, and either would invalidate the iterator.
        auto callback = std::move(match->callback);
        pending.erase(match);
        if (callback) callback(reply);
    }

    // Replies wait for `getData`; the connection events behind them wait too, so that a reply that came
    // before the connection ended still reaches its request.
    void dispatchGame(bool withReplies) {
        while (!gameItems.empty()) {
            // With Connected, Reply, Closed queued, poll delivers Connected and stops; getData
            // then delivers the reply and the closing.
            if (!withReplies && gameItems.front().kind == GameItem::Kind::Reply) return;
            // Moved out and popped first, because a handler may close the connection and so clear
            // the queue.
            GameItem item = std::move(gameItems.front());
            gameItems.pop_front();
            unsigned generation = gameGeneration;
            switch (item.kind) {
                case GameItem::Kind::Reply:
                    deliver(item.reply);
                    break;
                case GameItem::Kind::Connected:
                    notify(NetEvent::Connected, {});
                    // If the net handler reconnected, the stored connect handler belongs to the
                    // new attempt and must not receive this result.
                    if (generation == gameGeneration) finishConnect(kConnectSuccess);
                    break;
                case GameItem::Kind::ConnectFailed:
                    // Cleared before the handlers run, so requests they send on a new connection
                    // are kept.
                    pending.clear();
                    notify(NetEvent::Error, item.text);
                    if (generation == gameGeneration) finishConnect(item.text);
                    break;
                case GameItem::Kind::Event:
                    if (item.endsConnection) pending.clear();
                    notify(item.event, item.text);
                    break;
            }
        }
    }

    void handleChat() {
        if (!chat) return;
        unsigned generation = chatGeneration;
        auto items = chat->take();
        // Read before any handler runs, since a handler may put another connection in place of
        // this one.
        bool ended = !chat->open();
        for (auto& in : items) {
            // A handler that closed or replaced the chat connection makes the remaining items
            // stale.
            if (generation != chatGeneration) return;
            using Kind = FrameConnection::Incoming::Kind;
            if (in.kind == Kind::Connected) {
                auto handler = chatConnected;
                if (handler) handler({});
            } else if (in.kind == Kind::Frame) {
                std::string problem;
                auto message = readReply(std::move(in.text), &problem);
                if (!message) {
                    log("chat socket: protocol error: a message that is ", problem, "; closed");
                    closeChat();
                    return;
                }
                auto handler = chatMessage;
                if (handler) ExceptionBarrier::run("a chat message", [&] { handler(*message); });
            } else {
                log("chat socket: ", in.text);
            }
        }
        // Reset only after the items are handled, and only if this is still the same connection.
        if (ended && generation == chatGeneration) chat.reset();
    }
};

AsioSocketService::AsioSocketService() : impl_(std::make_unique<Impl>(*this)) {}

AsioSocketService::~AsioSocketService() {
    impl_->closeGame();
    impl_->closeChat();
    // Let the cancelled operations finish so that they release their connections before the context goes.
    impl_->io.restart();
    impl_->io.poll();
}

void AsioSocketService::setTrustedCertificateFile(const std::string& path) {
    impl_->trustedFile = path;
}

// The deadlines that poll checks are fixed when a connect starts, so there a new value applies to
// later connects; awaitsAnswer uses it at once.
void AsioSocketService::setConnectTimeout(double seconds) {
    impl_->connectTimeout = seconds;
}

void AsioSocketService::registerCheckNetHandler(NetHandler handler) {
    impl_->netHandler = std::move(handler);
}

void AsioSocketService::connectServer(const std::string& host, int port, SocketCallback onConnect,
                                      Transport transport) {
    impl_->closeGame();
    impl_->connectHandler = std::move(onConnect);
    std::string error;
    impl_->game = impl_->open(host, port, transport, error);
    if (!impl_->game) {
        // Queued rather than reported here, so the callback runs from a later poll or getData and
        // not inside this call.
        impl_->gameItems.push_back({GameItem::Kind::ConnectFailed, error});
        return;
    }
    impl_->gameDeadline = Clock::current().now() + impl_->connectTimeout;
    impl_->gameStarted = RealClock::now();
}

bool AsioSocketService::chatConnected() const {
    return impl_->chat && impl_->chat->open() && !impl_->chat->connecting();
}

void AsioSocketService::connectChatServer(const std::string& host, int port, Transport transport) {
    impl_->closeChat();
    std::string error;
    impl_->chat = impl_->open(host, port, transport, error);
    // A chat connect that cannot start is only logged; the connected handler is not called.
    if (!impl_->chat) {
        log("chat socket: ", error);
        return;
    }
    impl_->chatDeadline = Clock::current().now() + impl_->connectTimeout;
    impl_->chatStarted = RealClock::now();
}

void AsioSocketService::setChatHandlers(ChatConnectedHandler onConnected, ChatMessageHandler onMessage) {
    impl_->chatConnected = std::move(onConnected);
    impl_->chatMessage = std::move(onMessage);
}

// Accepted while the connection is still being made, since only its presence is checked. A request
// that cannot be sent becomes a queued event; its callback is dropped uncalled.
void AsioSocketService::sendRequest(OutgoingRequest request, ReplyCallback callback) {
    if (!impl_->game) {
        impl_->gameItems.push_back({GameItem::Kind::Event,
                                    "not connected; \"" + request.command + "\" not sent", NetEvent::Error,
                                    false});
        return;
    }
    auto frame = encodeFrame(request.text);
    if (!frame) {
        impl_->gameItems.push_back({GameItem::Kind::Event,
                                    "\"" + request.command + "\" is over the size limit; not sent",
                                    NetEvent::Error, false});
        return;
    }
    // The command is moved away here, so the messages above must use it first. The reply time-out
    // counts from this moment, even if the connection is not up yet.
    impl_->pending.push_back(
        {request.rnum, std::move(request.command), std::move(callback), RealClock::now()});
    impl_->game->send(std::move(*frame));
}

void AsioSocketService::sendChatRequest(const std::string& message) {
    if (!impl_->chat) {
        log("chat socket: not connected; a message was dropped");
        return;
    }
    auto frame = encodeFrame(message);
    if (!frame) {
        log("chat socket: a message over the size limit was dropped");
        return;
    }
    impl_->chat->send(std::move(*frame));
}

void AsioSocketService::getData() {
    impl_->dispatchGame(true);
}

void AsioSocketService::disConnect() {
    impl_->closeGame();
    impl_->closeChat();
}

bool AsioSocketService::awaitsAnswer(double replyTimeout) const {
    return impl_->awaits(replyTimeout);
}

void AsioSocketService::waitForAnswer(double seconds) {
    // A negative wait counts as zero.
    const auto deadline = RealClock::now() + std::chrono::duration_cast<RealClock::duration>(
                                                 std::chrono::duration<double>(std::max(0.0, seconds)));
    auto arrived = [this] {
        // Chat input ends the wait as well, though it stays in its connection until poll handles
        // it.
        return (impl_->game && impl_->game->hasIncoming()) || (impl_->chat && impl_->chat->hasIncoming());
    };
    impl_->resume();
    // One handler at a time, so that the wait ends with the first thing that arrives; none run when the
    // context has no work or the deadline passed.
    while (!arrived() && impl_->io.run_one_until(deadline) > 0) {
    }
    // Collected but not dispatched: callbacks run at the next getData or poll.
    impl_->collectGame();
}

void AsioSocketService::poll() {
    impl_->resume();
    // I/O runs before the deadlines are checked, so a connect that completes in this call is not
    // timed out. Begun at 100 with 10 seconds allowed, one still connecting fails at the first
    // poll at 110 or later.
    impl_->io.poll();
    double now = Clock::current().now();
    if (impl_->game && impl_->game->connecting() && now >= impl_->gameDeadline)
        impl_->game->fail("connect timed out");
    if (impl_->chat && impl_->chat->connecting() && now >= impl_->chatDeadline)
        impl_->chat->fail("connect timed out");
    // Comes after the time-out checks, so what a failed connection reports can be collected and
    // dispatched in the same poll.
    impl_->collectGame();
    impl_->dispatchGame(false);
    impl_->handleChat();
}

}  // namespace engine
