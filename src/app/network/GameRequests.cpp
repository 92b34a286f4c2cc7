/*
 * Turns method calls into records for the game server and hands them to the request queue. A
 * catalogue method passes its arguments to send, which lets the catalogue build the command and
 * parameters, has the envelope added and wraps the callback; the session requests fill their
 * records by hand. In both, the callback is first tied to the owner if there is one. The order
 * around addBaseInfo matters: fields written after it replace what the envelope put there.
 */
#include "app/network/GameRequests.h"

#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/models/Player.h"
#include "app/network/ChatServerMessages.h"
#include "app/network/GuardedCallback.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"
#include "engine/storage/KeyValueStore.h"

namespace {

const std::string kLogin = "user.login";

void queue(RequestRecord& record, SocketHelper::Callback callback, std::optional<bool> wait = std::nullopt,
           bool waitsItsTurn = false) {
    SocketHelper::instance().sendRequest(std::move(record), std::move(callback), wait, waitsItsTurn);
}

// Adds a row's side effect around the callback. The wrapper is applied outside the owner's guard,
// so the chat quit does not depend on the asking screen still being alive when the reply comes.
SocketHelper::Callback withExtraBehaviour(ExtraBehaviour extra, SocketHelper::Callback callback) {
    switch (extra) {
        case ExtraBehaviour::None:
            return callback;
        case ExtraBehaviour::ChatQuitAfterSuccess:
            // The player leaves the alliance's chat only once the server has let them leave.
            return [callback = std::move(callback)](const engine::Reply& reply) {
                // A refusal, or the reply of a dropped request with ret -10000, sends no quit, but
                // the callback still runs. The quit goes out before the callback, which may change
                // the player or the session the quit is built from.
                if (engine::member(reply.value, "ret") == 0) {
                    const Base& b = base();
                    ChatServerMessages::instance().chatServerLogout(Player::instance().uid(),
                                                                    held(b.access_token), held(b.logints));
                }
                // Callers may pass no callback, and calling an empty std::function throws.
                if (callback) callback(reply);
            };
    }
    return callback;
}

}  // namespace

// Without an owner the callback is handed back as it came and runs whenever a reply arrives.
GameRequests::Callback GameRequests::guarded(Callback callback) const {
    return owner_ ? guardedBy(*owner_, std::move(callback)) : callback;
}

void GameRequests::send(RequestId id, const RequestArgs& args, Callback callback) const {
    const CatalogueRow& row = RequestCatalogue::row(id);
    nlohmann::json built = RequestCatalogue::build(row, args);
    RequestRecord record;
    record["cmd"] = std::move(built["cmd"]);
    // A row that builds no params sends a record without that key, not an empty object.
    if (auto params = built.find("params"); params != built.end()) record["params"] = std::move(*params);
    SocketHelper::instance().addBaseInfo(record);
    queue(record, withExtraBehaviour(row.extra, guarded(std::move(callback))), std::nullopt,
          row.waitsItsTurn);
}

// --- Session requests

void GameRequests::userCheck(const RequestArg& uid, const RequestArg& pfuser, const RequestArg& username,
                             const RequestArg& usertype, Callback callback) {
    RequestRecord record;
    record["cmd"] = "user.check";
    nlohmann::json params = nlohmann::json::object();
    if (username) params["username"] = *username;
    if (pfuser) params["pfuser"] = *pfuser;
    if (usertype) params["usertype"] = *usertype;
    record["params"] = std::move(params);
    SocketHelper::instance().addBaseInfo(record);
    // Set after the envelope, so that the account being checked takes the place of the session's
    // uid.
    setOrRemove(record, "uid", uid);
    queue(record, guarded(std::move(callback)), false);
}

void GameRequests::userLogin(Callback callback, const RequestArg& uid, const RequestArg&,
                             const RequestArg& password, std::optional<bool> wait) {
    RequestRecord record;
    record["cmd"] = kLogin;
    const Player& player = Player::instance();
    // The identifier is sent for platform ids that contain "p11007" anywhere; for others the key
    // goes out with an empty text.
    const std::string idfa = getPlatId().find("p11007") != std::string::npos ? PlatIdfa : "";
    nlohmann::json params = nlohmann::json::object();
    params["username"] = player.getPid().value_or("");
    // An absent or null password becomes an empty text, so the key is always present.
    params["password"] = password && !password->is_null() ? *password : nlohmann::json("");
    params["plat"] = getPlatId();
    params["packageVersion"] = getPlatVersion();
    // Falls back to "0" when no code version has been stored.
    params["luaVersion"] = engine::KeyValueStore::current().getString("current-version-code", "0");
    params["bindtype"] = player.getBindtype();
    params["bindid"] = player.getBindid();
    params["fbid"] = player.getFbId();
    params["idfa"] = idfa;
    record["params"] = std::move(params);
    SocketHelper::instance().addBaseInfo(record);
    // An absent, null or 0 uid leaves the envelope's uid alone. The test must follow addBaseInfo,
    // or the envelope could overwrite the caller's value.
    if (uid && !uid->is_null() && *uid != 0) record["uid"] = *uid;
    // These two are also written after the envelope, so the login sends these values whatever the
    // envelope holds.
    record["pf"] = "";
    record["isbind"] = "";
    queue(record, guarded(std::move(callback)), wait);
}

void GameRequests::userLoginSecond(Callback callback) {
    RequestRecord record;
    record["cmd"] = "user.loginsecond";
    SocketHelper::instance().addBaseInfo(record);
    queue(record, guarded(std::move(callback)));
}

void GameRequests::userSync(Callback callback, const RequestArg& touch) {
    RequestRecord record;
    record["cmd"] = "user.sync";
    // Without a touch value params is still sent, as an empty object.
    record["params"] = touch ? nlohmann::json{{"touch", *touch}} : nlohmann::json::object();
    SocketHelper::instance().addBaseInfo(record);
    queue(record, guarded(std::move(callback)), false);
}

void GameRequests::userSelectShip(const RequestArg& shipid, Callback callback) {
    RequestRecord record;
    record["cmd"] = "user.changefavourship";
    nlohmann::json params = nlohmann::json::object();
    // An absent ship id leaves the key out, while an id given as null is sent as null.
    if (shipid) params["shipid"] = *shipid;
    record["params"] = std::move(params);
    SocketHelper::instance().addBaseInfo(record);
    queue(record, guarded(std::move(callback)));
}

// --- The catalogue's methods: each sends its own row with its arguments in the row's order.

#define FLEET_REQUEST(method, place, arguments, row)                                      \
    void GameRequests::method(FLEET_REQUEST_SIGNATURE(place, arguments)) {                \
        send(RequestId::method, {FLEET_REQUEST_FORWARD(arguments)}, std::move(callback)); \
    }
#include "app/network/RequestCatalogue.def"
#undef FLEET_REQUEST
