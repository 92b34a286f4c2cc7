#pragma once
// The game's requests to the game server, one method per server command. The catalogue's methods are
// made from its list (RequestCatalogue.def): a method takes its row's arguments in the row's order and
// its callback (last, or first where the row says so), and sends what the row builds, with the wait
// layer. The session requests below (the account check, the login, the second login, the sync and the
// favourite ship) change the envelope or go without the wait layer, and are written out by hand. Every
// request has the queue (SocketHelper) add the envelope, and is queued there.
//
// A set of requests belongs to whoever asks. Made for an owner (a screen's `requests()`, or any object's
// lifetime) its callbacks run only while the owner lives; a reply that comes after the owner is gone is
// still checked, silently, so that the models take what the server applied. `unguarded()` is for callers
// that live as long as the process or hold no screen (the app object, the login road, native callbacks).

#include <optional>

#include "app/network/RequestCatalogue.h"
#include "app/network/RequestValues.h"
#include "app/network/SocketHelper.h"
#include "engine/core/Lifetime.h"

// The parameter lists of the catalogue's methods, made from a list entry's argument names: one
// `const RequestArg&` a name (a1 to a5: no request takes more than five; a sixth does not compile), the
// callback after them (Last) or before them (First).
#define FLEET_REQUEST_CAT(a, b) FLEET_REQUEST_CAT_I(a, b)
#define FLEET_REQUEST_CAT_I(a, b) a##b
#define FLEET_REQUEST_COUNT(...) FLEET_REQUEST_COUNT_I(_ __VA_OPT__(, ) __VA_ARGS__, 5, 4, 3, 2, 1, 0)
#define FLEET_REQUEST_COUNT_I(_, a, b, c, d, e, n, ...) n
#define FLEET_REQUEST_PARAMS_0
#define FLEET_REQUEST_PARAMS_1 const RequestArg& a1
#define FLEET_REQUEST_PARAMS_2 FLEET_REQUEST_PARAMS_1, const RequestArg& a2
#define FLEET_REQUEST_PARAMS_3 FLEET_REQUEST_PARAMS_2, const RequestArg& a3
#define FLEET_REQUEST_PARAMS_4 FLEET_REQUEST_PARAMS_3, const RequestArg& a4
#define FLEET_REQUEST_PARAMS_5 FLEET_REQUEST_PARAMS_4, const RequestArg& a5
#define FLEET_REQUEST_NAMES_0
#define FLEET_REQUEST_NAMES_1 a1
#define FLEET_REQUEST_NAMES_2 FLEET_REQUEST_NAMES_1, a2
#define FLEET_REQUEST_NAMES_3 FLEET_REQUEST_NAMES_2, a3
#define FLEET_REQUEST_NAMES_4 FLEET_REQUEST_NAMES_3, a4
#define FLEET_REQUEST_NAMES_5 FLEET_REQUEST_NAMES_4, a5
#define FLEET_REQUEST_COMMA_0
#define FLEET_REQUEST_COMMA_1 ,
#define FLEET_REQUEST_COMMA_2 ,
#define FLEET_REQUEST_COMMA_3 ,
#define FLEET_REQUEST_COMMA_4 ,
#define FLEET_REQUEST_COMMA_5 ,
#define FLEET_REQUEST_SIGNATURE_Last(n) \
    FLEET_REQUEST_CAT(FLEET_REQUEST_PARAMS_, n) FLEET_REQUEST_CAT(FLEET_REQUEST_COMMA_, n) Callback callback
#define FLEET_REQUEST_SIGNATURE_First(n) \
    Callback callback FLEET_REQUEST_CAT(FLEET_REQUEST_COMMA_, n) FLEET_REQUEST_CAT(FLEET_REQUEST_PARAMS_, n)
#define FLEET_REQUEST_SIGNATURE(place, arguments) \
    FLEET_REQUEST_CAT(FLEET_REQUEST_SIGNATURE_, place)(FLEET_REQUEST_COUNT arguments)
#define FLEET_REQUEST_FORWARD(arguments) \
    FLEET_REQUEST_CAT(FLEET_REQUEST_NAMES_, FLEET_REQUEST_COUNT arguments)

class GameRequests {
  public:
    // A request's callback: the second argument is the reply's JSON text.
    using Callback = SocketHelper::Callback;

    // Requests whose callbacks run only while `owner` lives.
    explicit GameRequests(engine::Lifetime owner) : owner_(std::move(owner)) {}
    // Requests whose callbacks always run.
    static GameRequests unguarded() { return GameRequests(); }

    // --- Session requests
    // "user.check" for the account `uid`, without the wait layer.
    void userCheck(const RequestArg& uid, const RequestArg& pfuser, const RequestArg& username,
                   const RequestArg& usertype, Callback callback);
    // "user.login" of the session account; `uid` other than 0 replaces the envelope's. The user name is
    // not sent: the login always names the session account.
    void userLogin(Callback callback, const RequestArg& uid, const RequestArg& username = std::nullopt,
                   const RequestArg& password = std::nullopt, std::optional<bool> wait = std::nullopt);
    void userLoginSecond(Callback callback);
    // "user.sync" without the wait layer; `params` holds `touch` when one is given.
    void userSync(Callback callback, const RequestArg& touch = std::nullopt);
    void userSelectShip(const RequestArg& shipid, Callback callback);

    // --- The catalogue's methods, one per row, in the list's order.
#define FLEET_REQUEST(method, place, arguments, row) void method(FLEET_REQUEST_SIGNATURE(place, arguments));
#include "app/network/RequestCatalogue.def"
#undef FLEET_REQUEST

  private:
    GameRequests() = default;

    Callback guarded(Callback callback) const;
    // Builds the row's record from the arguments, has the envelope added and queues it with the wait layer.
    void send(RequestId id, const RequestArgs& args, Callback callback) const;

    std::optional<engine::Lifetime> owner_;
};
