/*
 * Queues requests, sends them one at a time and matches each reply to the queue's head.
 * `sendRequest` adds an entry, `realSendRequest` sends the head, and an answer or a lost
 * connection removes it and sends the next; a timeout gives up the whole queue. Callbacks of
 * dropped requests are put aside in `dropped_`, and `tick` runs them with a reply made up here.
 * `tick` also collects the service's data and is driven by the director's frame hook while the
 * reply pump runs.
 */
#include "app/network/SocketHelper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/models/Player.h"
#include "app/network/NetworkToast.h"
#include "app/network/RequestValues.h"
#include "app/network/base.h"
#include "engine/core/ExceptionBarrier.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"

namespace {

const std::string kLogin = "user.login";

}  // namespace

SocketHelper& SocketHelper::instance() {
    static SocketHelper helper;
    return helper;
}

SocketHelper::SocketHelper() {
    base().addPassHook([] { instance().slowTick(); });
    base().addClearHook([] { instance().dispose(); });
}

// Has to run just before `sendRequest` for the same record: that method stores the current
// `requestID_` in the entry, and a reply is matched by it, so it must equal the record's `rnum`.
// After a dispose the first number is 1. Session fields whose source holds no value are left out.
void SocketHelper::addBaseInfo(RequestRecord& record) {
    ++requestID_;
    const Base& b = base();
    record["uid"] = Player::instance().uid();
    record["ts"] = b.serverTime;
    record["rnum"] = requestID_;
    setOrRemove(record, "zoneid", held(b.curZoneID));
    setOrRemove(record, "client_ip", held(b.client_ip));
    setOrRemove(record, "access_token", held(b.access_token));
    setOrRemove(record, "logints", held(b.logints));
    record["version"] = G_Version;
    setOrRemove(record, "pname", held(b.platusername));
}

void SocketHelper::sendRequest(RequestRecord record, Callback callback, std::optional<bool> wait,
                               bool waitsItsTurn) {
    const nlohmann::json* cmd = record.find("cmd");
    std::string command = cmd && cmd->is_string() ? cmd->get<std::string>() : std::string();
    const bool waits = wait.value_or(true);
    if (waits) base().setWait();
    // A command counts as a duplicate while any entry has it, the one in flight included;
    // parameters are not compared. The dropped request's callback still hears of it, on a later
    // `tick`.
    if (!waitsItsTurn && isQueued(command)) {
        engine::log("request \"", command, "\" is already queued; the new one is dropped");
        drop(std::move(callback), command, requestID_);
        return;
    }
    requestArr_.push_back(
        {std::move(record), std::move(callback), std::move(command), waits, requestID_, std::nullopt});
    // Sends at once only when this entry is alone. With one already in flight the size is 2, and
    // the new entry goes out when those before it have left the queue.
    if (!isSending_ && requestArr_.size() == 1) {
        isSending_ = true;
        realSendRequest();
    }
}

void SocketHelper::realSendRequest() {
    if (requestArr_.empty()) return;
    Entry& head = requestArr_.front();
    // Taken at sending, not at queueing, so time spent behind other requests does not count
    // towards the timeout.
    head.sendTime = getMS();
    const Base& b = base();
    // These two may have changed since the request was queued, so they are written again from the
    // current session, or removed when they hold no value now.
    setOrRemove(head.record, "logints", held(b.logints));
    setOrRemove(head.record, "access_token", held(b.access_token));
    engine::SocketService::current().sendRequest(
        {head.command, head.rnum, head.record.text(), head.wait},
        [](const engine::Reply& reply) { instance().deliver(reply); });
}

// The login's reply is matched by its command alone. Others need the number too: with a head
// numbered 7, a reply to the same command with 6, or with no number, is refused.
bool SocketHelper::answersHead(const std::string& command, std::optional<long long> rnum) const {
    if (requestArr_.empty()) return false;
    const Entry& head = requestArr_.front();
    if (head.command != command) return false;
    return command == kLogin || (rnum && *rnum == head.rnum);
}

void SocketHelper::receivedResponse(const std::string& command, std::optional<long long> rnum) {
    if (!answersHead(command, rnum)) return;
    requestArr_.pop_front();
    isSending_ = false;
    realSendRequest();
}

// Gives up the head alone; the entries behind it stay queued and the next one is sent.
void SocketHelper::receivedErr() {
    if (!requestArr_.empty()) {
        Entry head = std::move(requestArr_.front());
        requestArr_.pop_front();
        drop(std::move(head.callback), head.command, head.rnum);
    }
    isSending_ = false;
    realSendRequest();
}

// Only puts the callback aside, so the caller that dropped the request is not re-entered. A
// request without a callback leaves nothing behind.
void SocketHelper::drop(Callback callback, const std::string& command, long long rnum) {
    if (callback) dropped_.push_back({std::move(callback), command, rnum});
}

void SocketHelper::dropAll() {
    std::deque<Entry> entries = std::exchange(requestArr_, {});
    isSending_ = false;
    for (Entry& entry : entries)
        drop(std::move(entry.callback), entry.command, entry.rnum);
}

void SocketHelper::deliverDropped() {
    // Callbacks that drop further requests (a duplicate, a request on a dead connection) add them for the
    // next pass.
    const std::vector<Dropped> due = std::exchange(dropped_, {});
    for (const Dropped& dropped : due) {
        nlohmann::json value = {{"cmd", dropped.command}, {"ret", kDroppedRet}, {"rnum", dropped.rnum}};
        // Encoded first, because the value is moved into the reply below.
        std::string text = engine::encodeJson(value);
        const engine::Reply reply{dropped.command, dropped.rnum, std::move(value), std::move(text)};
        engine::ExceptionBarrier::run("the callback of \"" + dropped.command + "\"",
                                      [&] { dropped.callback(reply); });
    }
}

void SocketHelper::deliver(const engine::Reply& reply) {
    const std::string& command = reply.command;
    const auto rnum = reply.rnum;
    if (!answersHead(command, rnum)) {
        engine::log("a reply to \"", command, "\" answers no queued request; dropped");
        return;
    }
    // The callback and the wait flag are taken before `receivedResponse` removes the entry that
    // holds them. The callback runs last, when its command has left the queue, so it can send the
    // same command again without being dropped as a duplicate of the answered one.
    Callback callback = std::move(requestArr_.front().callback);
    const bool waited = headWaits();
    receivedResponse(command, rnum);
    // The wait layer stays up while any request still queued wants it.
    if (waited && !awaitsReply()) base().cancleWait();
    if (!callback) return;
    engine::ExceptionBarrier::run("the callback of \"" + command + "\"", [&] { callback(reply); });
}

void SocketHelper::setPushHandler(const std::string& command, PushHandler handler) {
    if (handler)
        pushHandlers_[command] = std::move(handler);
    else
        pushHandlers_.erase(command);
}

void SocketHelper::deliverPush(const engine::Reply& push) {
    const auto handler = pushHandlers_.find(push.command);
    if (handler == pushHandlers_.end()) {
        engine::log("a push \"", push.command, "\" that nothing takes; dropped");
        return;
    }
    // A copy, so that a handler which replaces or removes itself through `setPushHandler` does not
    // destroy the function that is running.
    auto take = handler->second;
    engine::ExceptionBarrier::run("the push \"" + push.command + "\"", [&] { take(push); });
}

bool SocketHelper::awaitsReply() const {
    return std::any_of(requestArr_.begin(), requestArr_.end(), [](const Entry& entry) { return entry.wait; });
}

bool SocketHelper::isQueued(std::string_view command) const {
    return std::any_of(requestArr_.begin(), requestArr_.end(),
                       [command](const Entry& entry) { return entry.command == command; });
}

bool SocketHelper::headWaits() const {
    return !requestArr_.empty() && requestArr_.front().wait;
}

void SocketHelper::slowTick() {
    if (requestArr_.empty()) return;
    const Entry& head = requestArr_.front();
    if (!head.sendTime || getMS() - *head.sendTime < kTimeout) return;
    // Logged before the queue is given up, since that destroys the entry `head` refers to.
    engine::log("request \"", head.command, "\" has had no reply for ", kTimeout,
                " s; the request queue is given up");
    cancleAllWaitQueue();
    base().cancleWait();
    NetworkToast::show(getlocal(Base::kNetworkErrorText));
}

void SocketHelper::cancleAllWaitQueue() {
    dropAll();
}

// Leaves `dropped_` alone, so callbacks of the requests dropped here still run on the next `tick`;
// `reset` discards them too.
void SocketHelper::dispose() {
    dropAll();
    requestID_ = 0;
    connected_ = false;
    lossListener_ = {};
}

void SocketHelper::reset() {
    dispose();
    dropped_.clear();
}

void SocketHelper::socketConnect(const std::string& host, int port, engine::SocketCallback onConnect,
                                 engine::Transport transport) {
    // A new connection drops the requests of the old one, so none of the queue could be answered.
    cancleAllWaitQueue();
    connected_ = false;
    auto& service = engine::SocketService::current();
    service.registerCheckNetHandler([](engine::NetEvent event, const std::string& detail) {
        // Set before the handlers run, so that they see the new state of the connection.
        instance().connected_ = event == engine::NetEvent::Connected;
        base().netHandler(event, detail);
        if (event != engine::NetEvent::Connected) instance().connectionLost(detail);
    });
    service.setPushHandler([](const engine::Reply& push) { instance().deliverPush(push); });
    service.connectServer(
        host, port,
        [onConnect = std::move(onConnect)](const std::string& origin, const std::string& result) {
            instance().connected_ = result == engine::SocketService::kConnectSuccess;
            if (onConnect) onConnect(origin, result);
        },
        transport);
}

void SocketHelper::connectionLost(const std::string& detail) {
    // Both are read before `receivedErr` removes the head; afterwards they would describe the next
    // request.
    const bool inFlight = !requestArr_.empty();
    const bool waited = headWaits();
    receivedErr();
    if (waited && !awaitsReply()) base().cancleWait();
    if (lossListener_) {
        // A copy, so the listener may be replaced or cleared while it runs. With a listener set
        // the toast is left to it; without one the toast appears only if a request was queued.
        const LossListener listener = lossListener_;
        listener(detail);
    } else if (inFlight) {
        NetworkToast::show(getlocal(Base::kNetworkErrorText));
    }
}

void SocketHelper::disConnect() {
    connected_ = false;
    engine::SocketService::current().disConnect();
}

void SocketHelper::tick() {
    // Goes first, so callbacks dropped while the service's data is handled wait for the next tick.
    deliverDropped();
    engine::SocketService::current().getData();
}

namespace {
// The pump's hook on the director's frame; 0 while none runs.
engine::Director::HookId& replyPump() {
    static engine::Director::HookId id = 0;
    return id;
}
}  // namespace

// Returns false when the pump already runs, so a second start adds no second hook.
bool SocketHelper::startReplyPump() {
    if (replyPump()) return false;
    replyPump() =
        engine::Director::instance().addRefreshHook([](double) { SocketHelper::instance().tick(); });
    return true;
}

void SocketHelper::stopReplyPump() {
    if (!replyPump()) return;
    // Without a director there is no hook to remove, but the id is cleared either way so that the
    // pump can start again.
    if (auto* director = engine::Director::existing()) director->removeHook(replyPump());
    replyPump() = 0;
}

bool SocketHelper::isReplyPumpRunning() const {
    return replyPump() != 0;
}

namespace {
// Clearing the id matters for the next start: with the old one left, `startReplyPump` would take
// the pump as running and add no hook.
const engine::ResetRegistry::Entry kReset{"SocketHelper", engine::ResetRegistry::Layer::Game, [] {
                                              SocketHelper::instance().reset();
                                              // The director the hook was on is gone with the engine's reset.
                                              replyPump() = 0;
                                          }};
}  // namespace
