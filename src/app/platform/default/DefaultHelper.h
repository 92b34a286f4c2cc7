#pragma once
// The game's own account login, run on every platform once the store (or a typed account) has named
// the player, and, on targets without a store SDK (the desktop), the bridge module of the platform
// manager.
//
// The login road, one step a reply: the wait layer; the game socket; the access token from the zone's
// token page, asked for with the scrambled account query; the chat socket (except on the macOS desktop);
// "user.check" then "user.login"; then the intro video for a player without a character, else the main
// scene, and the flags the login reply carries. Every failure ends the road and reaches the caller's
// `errorCall` with a code: the gate's or the game server's `ret`, or one of the codes below. A reply is
// believed only when it holds what the next step needs (the token answer a token and a uid in range, the
// login reply a player record). Once the socket is up, its failure or close ends the road at once; the
// road gives up by itself `kRoadTimeLimit` seconds after it started, so a reply the network lost never
// leaves the login hanging; while a login is under way a second one is refused.
//
// The account query goes into the URL of a GET, as the token page reads it; each value is URL-encoded, so
// no password can change the query's shape. Nothing of the query, the password or the token is logged.
//
// As the bridge module, the store operations answer at once with fixed results, so that the client logs
// in through the same screens as on a phone. It offers only the login plug-in list, the store login and
// the store logout; every other operation does nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/platform/PlatformHelper.h"
#include "engine/core/LifetimeToken.h"
#include "engine/net/SocketService.h"

class DefaultHelper : public PlatformHelper {
  public:
    // The road's own failure codes, beside the servers' `ret` values.
    static constexpr long long kConnectFailed = -10001;  // the game socket could not be opened
    static constexpr long long kNoReply = -10002;        // an answer never came or could not be read
    // The gate's operator message ended a refused login; the player has read it already.
    static constexpr long long kOperatorMessage = -10003;
    // The gate's code for a wrong password.
    static constexpr long long kWrongPassword = -131;
    static constexpr double kRoadTimeLimit = 30;
    // The platform on which a new player goes straight to the main scene and no chat socket is opened.
    static constexpr const char* kDesktopDevelopmentPlatform = "mac";

    // What `Login` is given; each part may be absent, which differs from given as an empty text.
    struct LoginData {
        std::optional<std::string> username;
        std::optional<std::string> password;
        std::function<void(long long code)> errorCall;
    };

    // The badge switch of the red-point tree that the login sets; the app installs it (`connectLayers`).
    using RedPointSetter = std::function<void(const std::string& key, bool on)>;

    // `loginOutCallBack` is the platform manager's logout reset, which a store logout runs at once.
    explicit DefaultHelper(std::function<void()> loginOutCallBack);
    ~DefaultHelper() override;
    DefaultHelper(const DefaultHelper&) = delete;
    DefaultHelper& operator=(const DefaultHelper&) = delete;

    // The edition key of the fixed answers: in the development build (DEBUG 2) the running edition's
    // key, as the platform manager answers there; otherwise "p000".
    static std::string answerKey();

    // Calls the request's callBack with the key at once, when it has one.
    void PlatLogin(const LoginRequest& request) override;
    // Runs the logout reset at once; the request is not read.
    void PlatLoginOut(const LoginRequest& request) override;
    // Calls the callback with success and a list of the key alone.
    void GetPlatList(PlatListCallback callback) override;

    // --- The login road
    // Starts a login; its end is a scene change, or `errorCall` with the failure code. Refused, with a
    // log line, while another login is under way.
    void Login(LoginData data);
    bool isLoggingIn() const { return running_; }
    // Ends a login under way without a word, its later replies ignored: the logout reset closes the
    // sockets it waits on.
    void abandonLogin() override;
    // Records the current zone in the recent-zone list ("ipConfig": zone ids joined by "-", oldest first).
    void LeaveServer();

    // The account query at the time `seconds`: username, pfuser, zoneid, password, ts, platform, device,
    // area and version, each value URL-encoded. Without a user name the development user, without a
    // password the development password (settings of config/loginCfg.json).
    std::string AssemblyParams(long long seconds) const;
    // The token page's `pm`: the Base64 of the account query with five characters of the Base64 of the
    // time stamp `seconds` cut in after its second character, URL-encoded.
    static std::string scramble(const std::string& query, long long seconds);

    static void setRedPointSetter(RedPointSetter setter);

  private:
    void connectSuccess(const std::string& result);
    void connectionLost(const std::string& detail);
    void checkToken();
    void checkTokenDone(const std::string& reply);
    void userCheckDone(const engine::Reply& reply);
    void loginSuccess(const engine::Reply& reply);
    void finishUnanswered(const std::string&);
    // Ends the road; with a code the caller hears of the failure.
    void finish(std::optional<long long> failure = std::nullopt);
    // A reply handler that runs only while this object lives and this road is the one running.
    std::function<void(const std::string&, const std::string&)> step(
        void (DefaultHelper::*handler)(const std::string&));
    engine::ReplyCallback step(void (DefaultHelper::*handler)(const engine::Reply&));

    std::function<void()> loginOutCallBack_;

    std::optional<std::string> userName;
    std::optional<std::string> passWord;
    std::function<void(long long code)> callBack;
    long long uid = 0;
    std::optional<std::string> server_msg;

    bool running_ = false;
    unsigned road_ = 0;
    unsigned long long deadline_ = 0;
    engine::LifetimeToken lifetime_;
};
