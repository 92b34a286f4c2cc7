/*
 * Answers framed JSON over TCP or TLS for a game role and a chat role, and leaves the silent role
 * unanswered. An accepted connection becomes a Session, which decodes incoming bytes into frames
 * and hands each payload to onFrame; the role then picks the handler. Answers pass through
 * `answer`, where a fault may spoil them, and then into the session's write queue. Scheduled
 * pushes reach the same queue through timers. Sessions, timers and push records belong to the io
 * thread once it runs, so calls from outside are posted to it. Ports are opened before `start`,
 * and `stop` joins the thread.
 */
#include "FrameServer.h"

#include "engine/core/JsonText.h"
#include "engine/net/AsioStream.h"
#include "engine/net/Frame.h"

#include <array>
#include <chrono>
#include <deque>
#include <utility>

namespace testserver {
namespace {

const char* channelOf(Role role) {
    return role == Role::Game ? "game" : role == Role::Chat ? "chat" : "silent";
}

long long now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A missing key and a value of another type both give an empty string, so callers need no type
// check of their own.
std::string stringField(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// A session lives as long as some pending handler holds its shared pointer; the server keeps only
// weak ones. When no read, write, handshake or wait is pending any more, it is destroyed, so each
// asynchronous call must capture `self`.
class FrameServer::Session : public std::enable_shared_from_this<Session> {
  public:
    Session(FrameServer& server, Role role, std::shared_ptr<asio::ssl::context> tls)
        : server_(server), role_(role), stream_(server.io_, std::move(tls)), pause_(server.io_) {}

    asio::ip::tcp::socket& socket() { return stream_.socket(); }
    Role role() const { return role_; }
    // Who the chat login of this connection named; null before the login.
    nlohmann::json chatUid, chatNickname;
    bool closed() const { return closed_; }

    // Over TLS nothing may be read as frames until the handshake is done, and a failed handshake
    // closes the connection. Plain connections read at once.
    void start() {
        if (!stream_.isTls()) return read();
        stream_.secure().async_handshake(asio::ssl::stream_base::server,
                                         [self = shared_from_this()](const asio::error_code& error) {
                                             if (error) return self->close();
                                             self->read();
                                         });
    }

    // Nothing goes out, and the caller is not told, when encodeFrame gives no frame for the
    // payload.
    void sendFrame(const std::string& payload) {
        if (auto frame = engine::encodeFrame(payload)) sendRaw(std::move(*frame));
    }

    // Bytes go out in the order given; `pauseMs` holds this write, and every later one, back that long.
    void sendRaw(std::string bytes, bool closeAfter = false, int pauseMs = 0) {
        if (closed_) return;
        // The queue owns the bytes until their write completes, because asio::buffer merely points
        // at them.
        outgoing_.push_back({std::move(bytes), closeAfter, pauseMs});
        writeNext();
    }

    // May be called repeatedly. The flag is set first so that handlers finishing later see it and
    // return, and cancelling the pause releases the session reference its handler holds. Writes
    // still queued are not sent.
    void close() {
        if (closed_) return;
        closed_ = true;
        pause_.cancel();
        stream_.close();
    }

  private:
    void read() {
        // There is one buffer, so the next read is asked for after the handler has finished with
        // the bytes of this one.
        stream_.readSome(asio::buffer(buffer_),
                         [self = shared_from_this()](const asio::error_code& error, std::size_t count) {
                             if (self->closed_) return;
                             // The silent role still reads, throwing the bytes away, so that it
                             // notices when the peer hangs up.
                             if (self->role_ == Role::Silent) {
                                 if (error) return self->close();
                                 return self->read();
                             }
                             // The bytes are fed before the error is looked at, so a frame
                             // completed by the last of them is still handled.
                             self->decoder_.feed(self->buffer_.data(), count);
                             // One read may complete several frames or none. onFrame can close the
                             // session on a bad message, and the frames behind that one must then
                             // be left alone.
                             while (auto payload = self->decoder_.next()) {
                                 self->server_.onFrame(self, *payload);
                                 if (self->closed_) return;
                             }
                             if (self->decoder_.failed()) {
                                 self->server_.log_.write({{"channel", channelOf(self->role_)},
                                                           {"error", "frame over the size limit"}});
                                 return self->close();
                             }
                             if (error) return self->close();
                             self->read();
                         });
    }

    // Keeps a single write or pause in progress; `writing_` covers both, which is why a pause also
    // holds back everything queued behind it. The completion handler calls this again until the
    // queue is empty.
    void writeNext() {
        if (writing_ || outgoing_.empty() || closed_) return;
        writing_ = true;
        Outgoing& next = outgoing_.front();
        if (next.pauseMs > 0) {
            // Setting pauseMs to 0 while reading it makes the second pass over the same front
            // entry write it instead of waiting again.
            pause_.expires_after(std::chrono::milliseconds(std::exchange(next.pauseMs, 0)));
            pause_.async_wait([self = shared_from_this()](const asio::error_code& error) {
                // Cleared before writeNext, which would otherwise return at its first check and
                // leave the queue stuck.
                self->writing_ = false;
                if (!error) self->writeNext();
            });
            return;
        }
        // The entry stays at the front during the write. A push_back on a deque leaves references
        // to its elements valid, so sendRaw may add more meanwhile.
        stream_.write(asio::buffer(next.bytes),
                      [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                          self->writing_ = false;
                          if (error) return self->close();
                          // Read before pop_front destroys the entry. Whatever was queued behind a
                          // closing entry is never sent.
                          bool closeAfter = self->outgoing_.front().closeAfter;
                          self->outgoing_.pop_front();
                          if (closeAfter) return self->close();
                          self->writeNext();
                      });
    }

    // One queued write. Empty bytes with closeAfter set serve as a plain hang-up that waits its
    // turn behind earlier writes.
    struct Outgoing {
        std::string bytes;
        bool closeAfter = false;
        int pauseMs = 0;
    };

    FrameServer& server_;
    Role role_;
    engine::AsioStream stream_;
    std::array<char, 64 * 1024> buffer_{};
    // Holds an unfinished frame between reads, so a payload may be larger than the buffer.
    engine::FrameDecoder decoder_;
    std::deque<Outgoing> outgoing_;
    asio::steady_timer pause_;
    bool writing_ = false;
    bool closed_ = false;
};

// The work guard keeps io_.run() from returning while no handler is pending; `stop` releases it.
FrameServer::FrameServer(const Fixtures& fixtures, RequestLog& log, Faults& faults)
    : fixtures_(fixtures),
      replies_(fixtures),
      log_(log),
      faults_(faults),
      work_(asio::make_work_guard(io_)) {}

FrameServer::~FrameServer() {
    stop();
}

// Throws when the address cannot be bound, since the acceptor's constructor opens, binds and
// listens in one go. Several ports may be opened, also with the same role.
int FrameServer::listen(Role role, int port, std::shared_ptr<asio::ssl::context> tls) {
    auto listener = std::make_unique<Listener>();
    listener->role = role;
    listener->tls = std::move(tls);
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
    listener->acceptor = std::make_unique<asio::ip::tcp::acceptor>(io_, endpoint);
    // Asked back from the socket because for port 0 the system chooses the number.
    int bound = listener->acceptor->local_endpoint().port();
    // The handler keeps a reference to the Listener. It is on the heap behind a unique_ptr, so
    // moving the pointer into the vector, or growing the vector, does not move the object.
    accept(*listener);
    listeners_.push_back(std::move(listener));
    return bound;
}

// Creates the session before its client exists, because async_accept needs a socket to fill. Each
// completed accept arms the next with a fresh session.
void FrameServer::accept(Listener& listener) {
    auto session = std::make_shared<Session>(*this, listener.role, listener.tls);
    listener.acceptor->async_accept(
        session->socket(), [this, &listener, session](const asio::error_code& error) {
            // Closing the acceptor in `stop` ends the chain here; arming another accept would give
            // the closed acceptor new work. Other errors cost just this one connection.
            if (error == asio::error::operation_aborted || !listener.acceptor->is_open()) return;
            if (!error) {
                asio::error_code ignored;
                // Without Nagle's delay small writes leave promptly, which matters for the "split"
                // fault and its single-byte pieces. A failure to set it is tolerated.
                session->socket().set_option(asio::ip::tcp::no_delay(true), ignored);
                sessions_.push_back(session);
                session->start();
            }
            accept(listener);
        });
}

void FrameServer::start() {
    thread_ = std::thread([this] { io_.run(); });
}

// Does nothing when the thread was not started or is already joined, so the destructor can follow
// an explicit call. It must not be called on the io thread, which cannot join itself.
void FrameServer::stop() {
    if (!thread_.joinable()) return;
    // Posted because the io thread may be using these lists at this moment.
    asio::post(io_, [this] {
        for (auto& listener : listeners_) {
            asio::error_code ignored;
            listener->acceptor->close(ignored);
        }
        for (auto& weak : sessions_)
            if (auto session = weak.lock()) session->close();
        // Cancelling queues the handlers rather than running them here, so their erasing from
        // `timers_` does not disturb this loop.
        for (auto& timer : timers_)
            timer->cancel();
        // With acceptors, sessions and timers shut down, the guard is the last thing keeping run()
        // going; once the remaining handlers finish, the join below returns.
        work_.reset();
    });
    thread_.join();
}

// The message is copied into the posted handler, so the caller's object may go at once. It is
// logged even when no chat connection is open, and a push posted before `start` waits for the
// thread.
void FrameServer::pushChat(const nlohmann::json& message) {
    asio::post(io_, [this, message] {
        log_.write({{"channel", "chat"}, {"type", "push"}, {"push", message}});
        const std::string text = engine::encodeJson(message);
        for (auto& session : sessionsOf(Role::Chat))
            session->sendFrame(text);
    });
}

// Reaches all open game connections, unlike a scheduled game push, which goes to the connection
// that asked.
void FrameServer::pushGame(const nlohmann::json& message) {
    asio::post(io_, [this, message] {
        log_.write({{"channel", "game"}, {"cmd", stringField(message, "cmd")}, {"push", message}});
        const std::string text = engine::encodeJson(message);
        for (auto& session : sessionsOf(Role::Game))
            session->sendFrame(text);
    });
}

// Drops expired entries from `sessions_` on the way, then returns strong pointers, so the sessions
// outlive the caller's loop. Closed sessions are filtered apart because a pending handler can keep
// one alive for a while.
std::vector<std::shared_ptr<FrameServer::Session>> FrameServer::sessionsOf(Role role) {
    std::vector<std::shared_ptr<Session>> live;
    std::erase_if(sessions_, [](const std::weak_ptr<Session>& weak) { return weak.expired(); });
    for (auto& weak : sessions_) {
        auto session = weak.lock();
        if (session && session->role() == role && !session->closed()) live.push_back(session);
    }
    return live;
}

// An entry is used up by its index for the whole server, not per connection: if two game clients
// send the same command, the first one triggers the push and the second gets none.
void FrameServer::pushAfter(const std::shared_ptr<Session>& session, const std::string& command) {
    // Null means not loaded yet. A missing or unusable file becomes an empty array, so it is not
    // looked for again, and later edits to the file are not seen.
    if (pushes_.is_null()) {
        auto listed = fixtures_.json("pushes.json");
        pushes_ = listed && listed->is_array() ? *listed : nlohmann::json::array();
    }
    for (std::size_t index = 0; index < pushes_.size(); ++index) {
        const nlohmann::json& push = pushes_[index];
        if (!push.is_object() || stringField(push, "after") != command || pushed_.count(index)) continue;
        pushed_.insert(index);
        const int delay = push.value("delay_ms", 0);
        const nlohmann::json message = push.value("message", nlohmann::json::object());
        // Held weakly so that a waiting push does not keep a finished connection alive. The push
        // is logged even if the connection has gone by then.
        std::weak_ptr<Session> weak = session;
        // An entry with any other channel, or with none, counts as a game push.
        if (stringField(push, "channel") == "chat") {
            later(delay, [this, message] { pushChat(message); });
        } else {
            later(delay, [this, weak, message] {
                log_.write({{"channel", "game"}, {"cmd", stringField(message, "cmd")}, {"push", message}});
                if (auto s = weak.lock()) s->sendFrame(engine::encodeJson(message));
            });
        }
    }
}

// Runs `action` on the io thread after `ms`, even for 0 not before the current handler returns.
// The set lets `stop` find the timer, while the handler's own copy keeps it alive until it has
// run.
void FrameServer::later(int ms, std::function<void()> action) {
    auto timer = std::make_shared<asio::steady_timer>(io_, std::chrono::milliseconds(ms));
    timers_.insert(timer);
    timer->async_wait([this, timer, action = std::move(action)](const asio::error_code& error) {
        // Removed whether it expired or was cancelled; a cancelled timer then skips its action.
        timers_.erase(timer);
        if (!error) action();
    });
}

void FrameServer::onFrame(const std::shared_ptr<Session>& session, const std::string& payload) {
    auto message = engine::decodeJson(payload);
    if (!message || !message->is_object()) {
        log_.write(
            {{"channel", channelOf(session->role())}, {"error", "a message that is not a JSON object"}});
        return session->close();
    }
    if (session->role() == Role::Game)
        onGameRequest(session, *message);
    else
        onChatMessage(session, *message, payload);
}

// Logs the request first, then builds the reply, then answers, and only then schedules pushes, so
// that a push with no delay comes after an undelayed answer.
void FrameServer::onGameRequest(const std::shared_ptr<Session>& session, const nlohmann::json& request) {
    std::string command = stringField(request, "cmd");
    // An absent `rnum` and an explicit null are treated alike: neither is copied into the reply.
    // Other values go back with their type unchanged.
    nlohmann::json rnum = request.contains("rnum") ? request["rnum"] : nlohmann::json();
    log_.write(
        {{"channel", "game"}, {"cmd", command}, {"rnum", rnum}, {"request", RequestLog::redact(request)}});
    nlohmann::json reply;
    if (command == "test.echo") {
        reply = {{"ret", 0},
                 {"data", request.contains("params") ? request["params"] : nlohmann::json::object()}};
    } else if (auto fixture =
                   replies_.reply(command, request.contains("params") ? request["params"] : nlohmann::json());
               fixture && fixture->is_object()) {
        reply = *fixture;
    } else {
        reply = {{"ret", -1}, {"msg", "no fixture for " + command}};
    }
    // Written after the fixture is taken, so these two fields follow the request even when the
    // fixture file has its own.
    reply["cmd"] = command;
    if (!rnum.is_null()) reply["rnum"] = rnum;
    answer(session, "game", command, std::move(reply));
    pushAfter(session, command);
}

void FrameServer::onChatMessage(const std::shared_ptr<Session>& session, const nlohmann::json& message,
                                const std::string& payload) {
    std::string type = stringField(message, "type");
    log_.write({{"channel", "chat"}, {"type", type}, {"request", RequestLog::redact(message)}});
    if (type == "chat") {
        // The chat server speaks for itself: a client never sends a war-map change or a built notice, and
        // every relayed message carries the sender of the connection's login (a system line, sender
        // 10000, is the client's word and goes as sent).
        const nlohmann::json content = message.value("content", nlohmann::json::object());
        const nlohmann::json sender = message.value("sender", nlohmann::json());
        // A refused message is logged and dropped without an answer, and the connection stays
        // open. The comparison is with a number, so the text "2000" does not match.
        if (sender == 2000 ||
            (content.is_object() && (content.contains("cty") || content.contains("param")))) {
            log_.write({{"channel", "chat"}, {"type", type}, {"refused", "a client speaks only as itself"}});
            return;
        }
        nlohmann::json relayed = message;
        // Before a login both stored values are null, and the relayed message then carries nulls.
        if (sender != 10000) {
            relayed["sender"] = session->chatUid;
            relayed["sendername"] = session->chatNickname;
        }
        const std::string text = relayed.dump();
        // The sender's own copy goes through `answer`, so a chat fault spoils that copy alone; the
        // other connections get the plain text.
        for (auto& other : sessionsOf(Role::Chat)) {
            if (other == session)
                answer(session, "chat", type, relayed);
            else
                other->sendFrame(text);
        }
        return;
    }
    nlohmann::json reply;
    if (type == "login") reply = {{"type", "login"}, {"ret", 0}, {"logdt", now()}};
    if (type == "quit") reply = {{"type", "quit"}, {"ret", 0}};
    auto fixture = fixtures_.json("chat/" + type + ".json");
    if (fixture && fixture->is_object()) {
        if (reply.is_null()) reply = nlohmann::json::object();
        // The fixture's fields win over the built-in ones, and a null removes a field: {"ret":5}
        // for a login keeps `type` and `logdt` but changes `ret` to 5. A type with neither a
        // built-in reply nor a fixture gets no answer.
        reply.merge_patch(*fixture);
    }
    if (!reply.is_null()) answer(session, "chat", type, std::move(reply));
    // The identity is stored whatever `ret` the answer carried and whatever fault it met. The
    // waiting messages are queued after the answer, one frame each.
    if (type == "login") {
        session->chatUid = message.value("uid", nlohmann::json());
        session->chatNickname = message.value("nickname", nlohmann::json());
        // What the channels already hold when a player comes in.
        auto waiting = fixtures_.json("chat/after_login.json");
        if (waiting && waiting->is_array())
            for (const auto& pushed : *waiting)
                session->sendFrame(pushed.dump());
    }
}

// Faults come in two sorts: "reply" and "wrong_rnum" change the JSON and leave in an ordinary
// frame, while the others change what is sent or when. A kind not handled below sends nothing,
// just like "drop".
void FrameServer::answer(const std::shared_ptr<Session>& session, const std::string& channel,
                         const std::string& name, nlohmann::json reply) {
    auto fault = faults_.take(channel, name);
    if (fault && fault->kind == "reply") {
        // The fault's body replaces the reply, but `cmd` and `rnum` are carried over so that the
        // client can still match it to its request.
        nlohmann::json given = fault->reply;
        for (const char* key : {"cmd", "rnum"})
            if (reply.contains(key)) given[key] = reply[key];
        reply = std::move(given);
    }
    // An rnum of 7 becomes 1000007; a missing or non-integer one becomes 1000000.
    if (fault && fault->kind == "wrong_rnum")
        reply["rnum"] = reply.contains("rnum") && reply["rnum"].is_number_integer()
                            ? reply["rnum"].get<long long>() + 1000000
                            : 1000000;
    std::string text = engine::encodeJson(reply);
    if (!fault || fault->kind == "wrong_rnum" || fault->kind == "reply") return session->sendFrame(text);
    std::weak_ptr<Session> weak = session;
    const std::string& kind = fault->kind;
    if (kind == "delay") {
        // Frames queued in the meantime overtake this one, because it joins the queue when the
        // timer fires. If the connection has gone, it is skipped.
        later(fault->ms, [weak, text] {
            if (auto s = weak.lock()) s->sendFrame(text);
        });
    } else if (kind == "close") {
        session->sendRaw({}, true);  // after what is already on its way
    } else if (kind == "invalid_json") {
        // Here and in the next case the frame itself is complete; the JSON inside stops short, or
        // lacks a value.
        session->sendFrame("{\"ret\":0,\"data\":");
    } else if (kind == "broken_json") {
        session->sendFrame("{\"ret\":0,\"data\":{\"user\":}}");
    } else if (kind == "bad_utf8") {
        // The reply with a text that is no UTF-8: a lone continuation byte and an overlong slash.
        const std::string marker = "\"@text@\"";
        // A placeholder is encoded first and swapped in the finished text, so the bad bytes do not
        // pass through encodeJson.
        reply["data"] = {{"user", {{"nickname", "@text@"}}}};
        std::string bad = engine::encodeJson(reply);
        bad.replace(bad.find(marker), marker.size(), "\"\x80\xc0\xaf\"");
        session->sendFrame(bad);
    } else if (kind == "not_object") {
        session->sendFrame("[1,2,3]");
    } else if (kind == "empty") {
        session->sendFrame("");
    } else if (kind == "deep") {
        // The reply itself, its record holding arrays nested 100 000 deep.
        constexpr std::size_t kDepth = 100000;
        const std::string marker = "\"@nested@\"";
        reply["data"] = {{"user", {{"deep", "@nested@"}}}};
        std::string deep = engine::encodeJson(reply);
        // Spliced in as 200,000 brackets of text, which avoids building and encoding a value that
        // deep here.
        deep.replace(deep.find(marker), marker.size(), std::string(kDepth, '[') + std::string(kDepth, ']'));
        session->sendFrame(deep);
    } else if (kind == "oversize") {
        // Without a length of its own the fault announces one byte more than the limit. The header
        // is built by hand, high byte first: 258 becomes 00 00 01 02. Eight bytes of body follow
        // and the connection stays open.
        const auto length = static_cast<std::uint32_t>(fault->length.value_or(engine::kMaxFrameBytes + 1));
        std::string header{static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                           static_cast<char>(length >> 8), static_cast<char>(length)};
        session->sendRaw(header + "{\"ret\":0");
    } else if (kind == "truncate") {
        std::string frame = *engine::encodeFrame(text);
        // For a text of 100 bytes, 54 of the frame's 104 go out, the header and half the payload,
        // and then the connection closes.
        session->sendRaw(frame.substr(0, 4 + text.size() / 2), true);
    } else if (kind == "split") {
        // The header a byte at a time, then the payload in three parts, each its own write.
        std::string frame = *engine::encodeFrame(text);
        std::vector<std::string> pieces{frame.substr(0, 1), frame.substr(1, 1), frame.substr(2, 1),
                                        frame.substr(3, 1)};
        // The added 1 prevents a fourth part and a step of zero: 100 bytes give steps of 34 and
        // parts of 34, 34 and 32, where steps of 33 would leave one byte over.
        std::size_t third = text.size() / 3 + 1;
        for (std::size_t at = 4; at < frame.size(); at += third)
            pieces.push_back(frame.substr(at, third));
        // The 5 ms before each piece make it likely that the client reads them separately.
        for (auto& piece : pieces)
            session->sendRaw(std::move(piece), false, 5);
    }
    // "drop": nothing is sent.
}

}  // namespace testserver
