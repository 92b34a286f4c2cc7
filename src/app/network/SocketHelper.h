#pragma once
// The request queue through which the client talks to the game server: a request method (GameRequests)
// builds a request record, has the envelope added here, and queues it. One request is in flight at a
// time; a request whose command is already queued is dropped (unless its row lets it wait its turn); the head
// goes out at once into an empty queue and every other request when the one before it is answered, fails, or
// is given up after `kTimeout` seconds.
//
// A request stays a record until the head goes out, when it is written once; its command and number go
// beside the text. Replies reach the queue through the socket service, which parses each once and
// delivers it to the request it answers, and the callback gets it parsed. The head is released before its
// callback runs, so a callback may send its own command again. A callback that throws is logged and
// dropped: a bad reply never ends the client.
//
// No request is lost without a word: every request the queue drops (given up at the time-out, lost with
// the connection, emptied by a new connection, the logout or `cancleAllWaitQueue`, or a duplicate of a
// queued command) ends its callback once with a failure reply of `kDroppedRet`, so that the screen that
// waits for it takes its refusal path and unlocks. Those callbacks run in the next pass of the reply pump,
// never inside the call that dropped them: a callback that sends a request finds the queue settled, and
// one that sends a duplicate gets its own failure a pass later. A reply that comes after its request was
// dropped calls nothing.
//
// The request record is written with its keys in the order they were set: `cmd`, `params`, then the
// envelope (`uid`, `ts`, `rnum`, `zoneid`, `client_ip`, `access_token`, `logints`, `version`, `pname`);
// "user.login" adds its own `pf` and `isbind` after the envelope. A field whose source holds no value is
// left out.
//
// A frame of the game server without `rnum` whose command is not "user.login" answers nothing: it is a
// push, which the socket service hands here and the queue to the handler installed for its command
// (none: one log line); it is never answered.
//
// A connection that fails or ends is heard at once by the loss listener, the login road while it runs;
// without one, a loss that takes a request with it shows the network toast, so no request fails unseen.
//
// The queue joins the central object's once-a-second pass (its time-out) and logout reset (`dispose`)
// when it is first made, which is before any request can be queued.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/network/DroppedRequest.h"
#include "app/network/RequestRecord.h"
#include "engine/net/SocketService.h"

class SocketHelper {
  public:
    // A request's callback: it gets the reply parsed, with its JSON text.
    using Callback = engine::ReplyCallback;

    // Seconds the head may go unanswered before the whole queue is given up.
    static constexpr double kTimeout = 5;
    static SocketHelper& instance();

    // Numbers the request and adds the envelope to `record`, overwriting fields of the same name.
    void addBaseInfo(RequestRecord& record);
    // Queues a request record with its envelope, its command read from its `cmd`; the wait layer goes up
    // first unless `wait` is false (absent: true), also for a request then dropped as a duplicate of a
    // queued command (its callback gets the failure reply). With `waitsItsTurn` a request of a queued
    // command is queued behind it instead.
    void sendRequest(RequestRecord record, Callback callback, std::optional<bool> wait = std::nullopt,
                     bool waitsItsTurn = false);
    // Hands the head to the socket service with the session token and login stamp held now.
    void realSendRequest();
    // A reply to `command` numbered `rnum` arrived: releases the head when it is the head's (a "user.login"
    // reply by its command alone) and sends the next request.
    void receivedResponse(const std::string& command, std::optional<long long> rnum);
    // A network error: drops the head whatever it is and sends the next request.
    void receivedErr();
    // The time-out check, once a second: a head sent `kTimeout` or more seconds ago takes the whole queue
    // with it; the wait layer goes and the player sees the network-error toast.
    void slowTick();
    // Drops every queued request. The numbers go on.
    void cancleAllWaitQueue();
    // The logout's reset: drops every queued request, restarts the numbers at 1 and forgets the loss
    // listener.
    void dispose();
    // The state at the start of the process: as `dispose`, and the callbacks of the requests dropped so far
    // are forgotten without being called.
    void reset();
    // Connects the game socket; its events go to `base().netHandler` and release the request in flight
    // when the connection fails or ends; the result goes to `onConnect`. The queue is emptied: what was
    // sent on an earlier connection can no longer be answered.
    void socketConnect(const std::string& host, int port, engine::SocketCallback onConnect,
                       engine::Transport transport = engine::Transport::Plain);
    // Hears, with the event's detail, that the game socket's connection failed or ended, after the request
    // in flight was released; an empty listener restores the network toast.
    using LossListener = std::function<void(const std::string& detail)>;
    void setLossListener(LossListener listener) { lossListener_ = std::move(listener); }
    // A handler of the pushes of one command; installed once for the run, an empty one removes it.
    using PushHandler = std::function<void(const engine::Reply& push)>;
    void setPushHandler(const std::string& command, PushHandler handler);
    // Whether the game socket is up: its connect succeeded and no close or error has come since.
    bool isConnected() const { return connected_; }
    // Closes the game and the chat socket.
    void disConnect();
    // One pass of the reply pump: ends the callbacks of the requests dropped since the last pass with the
    // failure reply, then hands arrived replies to their callbacks.
    void tick();
    // The reply pump: `tick` on every frame for the rest of the run, whatever scene shows. There is only
    // one: the app object starts it, and a login screen that asks again finds it running. False when it
    // ran already.
    bool startReplyPump();
    // Stops the pump and forgets it; nothing when none runs.
    void stopReplyPump();
    bool isReplyPumpRunning() const;

    long long requestID() const { return requestID_; }
    bool isSending() const { return isSending_; }
    std::size_t queueLength() const { return requestArr_.size(); }
    // Whether a request of `command` is queued or in flight: another one now would be dropped.
    bool isQueued(std::string_view command) const;
    // Whether a queued request, or the head, raised the wait layer. The layer goes when the reply or
    // the network error of a request that raised it leaves no such request in the queue.
    bool awaitsReply() const;
    bool headWaits() const;

  private:
    SocketHelper();

    struct Entry {
        RequestRecord record;
        Callback callback;
        std::string command;
        bool wait = true;
        long long rnum = 0;
        std::optional<double> sendTime;
    };

    // A dropped request's callback, waiting for the next pass of the reply pump.
    struct Dropped {
        Callback callback;
        std::string command;
        long long rnum = 0;
    };

    bool answersHead(const std::string& command, std::optional<long long> rnum) const;
    void deliver(const engine::Reply& reply);
    void deliverPush(const engine::Reply& push);
    // A lost connection or a request that could not go: the head is dropped.
    void connectionLost(const std::string& detail);
    void drop(Callback callback, const std::string& command, long long rnum);
    void dropAll();
    void deliverDropped();

    long long requestID_ = 0;
    std::deque<Entry> requestArr_;
    std::vector<Dropped> dropped_;
    bool isSending_ = false;
    bool connected_ = false;
    LossListener lossListener_;
    std::map<std::string, PushHandler, std::less<>> pushHandlers_;
};
