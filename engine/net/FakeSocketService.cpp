/*
 * Plays a socket service from queues that the caller fills. Requests wait in `pending_` until
 * `getData` matches a queued reply to them; connection and chat events wait in `events_` until
 * `poll` hands them to the registered handlers. A new server connect or a disconnect empties these
 * queues through `dropAll`, which also raises `generation_` so that `poll` can tell when a handler
 * did this.
 */
#include "engine/net/FakeSocketService.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void FakeSocketService::connectServer(const std::string& host, int port, SocketCallback onConnect,
                                      Transport transport) {
    // Must come before the new handler is stored, as it clears `connectHandler_`.
    dropAll();
    connects_.push_back({host, port, transport});
    connectHandler_ = std::move(onConnect);
}

void FakeSocketService::connectChatServer(const std::string& host, int port, Transport transport) {
    chatConnects_.push_back({host, port, transport});
    chatIsUp_ = false;
}

void FakeSocketService::setChatHandlers(ChatConnectedHandler onConnected, ChatMessageHandler onMessage) {
    chatConnected_ = std::move(onConnected);
    chatMessage_ = std::move(onMessage);
}

void FakeSocketService::sendRequest(OutgoingRequest request, ReplyCallback callback) {
    // Copies the number and command first, because the next line moves the request away.
    pending_.push_back({request.rnum, request.command, std::move(callback)});
    requests_.push_back(std::move(request));
}

void FakeSocketService::getData() {
    while (!replies_.empty()) {
        std::string text = std::move(replies_.front());
        replies_.pop_front();
        auto reply = readReply(std::move(text));
        if (!reply) {
            log("fake socket: a reply that is no JSON object; dropped");
            continue;
        }
        // A reply that `takePush` accepts is not matched against the requests.
        if (takePush(*reply)) continue;
        // Finds the oldest request that the reply answers, so replies may come in another order
        // than the requests.
        auto match = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
            return answers(reply->command, reply->rnum, p.command, p.rnum);
        });
        if (match == pending_.end()) {
            log("fake socket: a reply to \"", reply->command, "\" matches no request; dropped");
            continue;
        }
        auto callback = std::move(match->callback);
        // Erased before the call, since the callback may send requests or disconnect and so change
        // `pending_`.
        pending_.erase(match);
        if (callback) callback(*reply);
    }
}

void FakeSocketService::disConnect() {
    ++disconnects_;
    chatIsUp_ = false;
    dropAll();
}

// Keeps the network and chat handlers and the recorded calls, which outlast a connection.
void FakeSocketService::dropAll() {
    pending_.clear();
    replies_.clear();
    events_.clear();
    connectHandler_ = nullptr;
    ++generation_;
}

void FakeSocketService::poll() {
    while (!events_.empty()) {
        Event event = std::move(events_.front());
        events_.pop_front();
        unsigned generation = generation_;
        if (event.kind == Event::Kind::Connect) {
            bool success = event.text == kConnectSuccess;
            // A copy is called, so the handler may register another in its place while it runs. A
            // failure text reaches this handler as an Error first and then the connect callback.
            if (auto handler = netHandler_)
                handler(success ? NetEvent::Connected : NetEvent::Error, success ? "" : event.text);
            // If the handler reconnected or disconnected, `connectHandler_` is now empty or
            // belongs to the new attempt and must not get this result.
            if (generation != generation_) continue;
            auto handler = std::move(connectHandler_);
            // A moved-from std::function has no specified content, so it is emptied explicitly;
            // the callback runs once per connect.
            connectHandler_ = nullptr;
            if (handler) handler("connect", event.text);
        } else if (event.kind == Event::Kind::Net) {
            // Dropped before the handler runs, so requests it sends from inside survive.
            if (event.event != NetEvent::Connected) pending_.clear();
            if (auto handler = netHandler_) handler(event.event, event.text);
        } else if (event.kind == Event::Kind::ChatUp) {
            // Set first, so the handler already sees `chatConnected()` as true.
            chatIsUp_ = true;
            if (auto handler = chatConnected_) handler({});
        } else if (auto handler = chatMessage_) {
            auto message = readReply(std::move(event.text));
            if (message)
                handler(*message);
            else
                log("fake socket: a chat message that is no JSON object; dropped");
        }
    }
}

void FakeSocketService::finishConnect(const std::string& result) {
    events_.push_back({Event::Kind::Connect, result});
}

void FakeSocketService::reply(const std::string& replyJson) {
    replies_.push_back(replyJson);
}

void FakeSocketService::raise(NetEvent event, const std::string& detail) {
    events_.push_back({Event::Kind::Net, detail, event});
}

void FakeSocketService::chatUp() {
    events_.push_back({Event::Kind::ChatUp, {}});
}

void FakeSocketService::pushChat(const std::string& messageJson) {
    events_.push_back({Event::Kind::ChatMessage, messageJson});
}

}  // namespace engine
