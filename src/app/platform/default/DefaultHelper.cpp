/*
 * Runs the login to a game server as a chain of callbacks and answers the simple platform
 * operations locally. The chain opens the game socket, gets an access token over HTTP, sends
 * "user.check" and then "user.login", and enters the first scene. One login runs at a time; its
 * callbacks are made by `step`, which drops those that belong to an ended login. A login that
 * ends, well or badly, passes through `finish`, which clears its state and reports a failure code.
 * Separately, LeaveServer keeps the list of recent zones.
 */
#include "app/platform/default/DefaultHelper.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/ServerCfg.h"
#include "app/config/loginCfg.h"
#include "app/managers/AudioManger.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/ChatServerMessages.h"
#include "app/network/GameRequests.h"
#include "app/network/NetworkToast.h"
#include "app/network/SocketHelper.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "app/platform/DefaultHttpRequest.h"
#include "app/platform/LoginUserRecord.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/Base64.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/UrlEncoding.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr double kLoginWaitLimit = 10;
// The stored value is a text of zone numbers joined by "-", with the latest zone last.
constexpr const char* kRecentZonesKey = "ipConfig";
// LeaveServer does not let the list grow beyond this length, the current zone included.
constexpr std::size_t kRecentZones = 4;
constexpr const char* kIdfaEditions = "p11007";

DefaultHelper::RedPointSetter& redPointSetter() {
    // A static inside the function is built on first use, so the setter can be reached during
    // static initialisation too.
    static DefaultHelper::RedPointSetter setter;
    return setter;
}

long long wholeSecondsNow() {
    // The value of getMS is taken as seconds: only its fraction is cut off, so 12.9 gives 12.
    return static_cast<long long>(std::floor(getMS()));
}

// The `ret` of a refused reply, or the road's own code for an answer that is not a reply at all (or whose
// `ret` is out of range).
long long failureCode(const nlohmann::json& envelope) {
    return engine::wholeOr(engine::member(envelope, "ret"), DefaultHelper::kNoReply, "ret");
}

// Without a chosen zone the query still carries "zoneid", with an empty value.
std::string zoneText() {
    const auto& zone = base().curZoneID;
    return zone ? std::to_string(*zone) : std::string();
}

engine::Transport zoneTransport() {
    return serverCfg().useTls ? engine::Transport::Tls : engine::Transport::Plain;
}

void setRedPoint(const std::string& key, bool on) {
    // A missing setter costs only the red point; the login goes on.
    if (redPointSetter())
        redPointSetter()(key, on);
    else
        engine::log("login: no red-point tree takes ", key);
}

}  // namespace

DefaultHelper::DefaultHelper(std::function<void()> loginOutCallBack)
    : loginOutCallBack_(std::move(loginOutCallBack)) {}

// A time limit still scheduled finds the helper gone and does nothing.
DefaultHelper::~DefaultHelper() {
    // Outside a login `finish` has already removed this helper's listener, so one that other code
    // has set since is left alone.
    if (running_) SocketHelper::instance().setLossListener({});
}

std::string DefaultHelper::answerKey() {
    // The real edition key is given only at debug level 2; other levels answer "p000".
    return DEBUG == 2 ? getPlatId() : "p000";
}

void DefaultHelper::PlatLogin(const LoginRequest& request) {
    if (request.callBack) request.callBack(answerKey());
}

void DefaultHelper::PlatLoginOut(const LoginRequest&) {
    if (loginOutCallBack_) loginOutCallBack_();
}

void DefaultHelper::GetPlatList(PlatListCallback callback) {
    if (callback) callback(true, {answerKey()});
}

void DefaultHelper::setRedPointSetter(RedPointSetter setter) {
    redPointSetter() = std::move(setter);
}

// --- The account query

std::string DefaultHelper::AssemblyParams(long long seconds) const {
    // Login stores the name and password given to it, and the defaults fill in what is absent.
    // `finish` resets the password, so the query must be built while the login runs.
    const std::string user = userName.value_or(loginCfg::instance().defaultUserName());
    const std::string password = passWord.value_or(loginCfg::instance().defaultPassword());
    auto& manager = PlatformManager::instance();
    return engine::urlQuery({
        {"username", user},
        {"pfuser", password.empty() ? std::string() : user},
        {"zoneid", zoneText()},
        {"password", password},
        {"ts", std::to_string(seconds)},
        {"platform", manager.platformName()},
        {"device", manager.getDeviceId()},
        {"area", "cn"},
        {"version", getPlatVersion()},
    });
}

// Puts the first five characters of the encoded time behind the first two of the encoded query.
// The query "user" is "dXNlcg==" and the time 1700000000 starts with "MTcwM", which gives
// "dXMTcwMNlcg==" before the URL encoding.
std::string DefaultHelper::scramble(const std::string& query, long long seconds) {
    const std::string b = engine::base64Encode(query);
    const std::string t = engine::base64Encode(std::to_string(seconds));
    // For an empty query the start is limited to 0, since substr throws when it begins past the
    // end.
    return engine::urlEncode(b.substr(0, 2) + t.substr(0, 5) + b.substr(std::min<std::size_t>(2, b.size())));
}

// --- The road

std::function<void(const std::string&, const std::string&)> DefaultHelper::step(
    void (DefaultHelper::*handler)(const std::string&)) {
    // The login number is copied when the callback is made. A reply to login 3 that arrives during
    // login 4 finds the numbers unequal and is dropped, as is one that comes when no login runs or
    // the helper is gone. The first text is ignored, so callers pass what matters as the second.
    return lifetime_.lifetime().guard(
        [this, road = road_, handler](const std::string&, const std::string& text) {
            if (!running_ || road != road_) return;
            (this->*handler)(text);
        });
}

// The same checks as above, for the replies to game requests.
engine::ReplyCallback DefaultHelper::step(void (DefaultHelper::*handler)(const engine::Reply&)) {
    return lifetime_.lifetime().guard([this, road = road_, handler](const engine::Reply& reply) {
        if (!running_ || road != road_) return;
        (this->*handler)(reply);
    });
}

void DefaultHelper::Login(LoginData data) {
    if (running_) {
        engine::log("login: a login is under way; the new one is refused");
        return;
    }
    running_ = true;
    // Raised before the first `step` below, so that all callbacks of this login carry the new
    // number.
    ++road_;
    base().setWait();
    base().setNetWait(kLoginWaitLimit);
    userName = std::move(data.username);
    passWord = std::move(data.password);
    callBack = std::move(data.errorCall);
    // Cleared at the start, so that a login that fails early does not show the account or message
    // of the one before.
    uid = 0;
    server_msg.reset();

    // The limit is set before the connection is tried and therefore covers the whole chain, not
    // each step.
    auto giveUp = step(&DefaultHelper::finishUnanswered);
    deadline_ = engine::Director::instance().scheduler().scheduleOnce([giveUp](double) { giveUp("", ""); },
                                                                      kRoadTimeLimit);

    const auto& cfg = serverCfg();
    if (!cfg.serverHost || !cfg.serverPort) {
        engine::log("login: no game server is chosen");
        // In this case the error callback runs before Login returns.
        finish(kConnectFailed);
        return;
    }
    SocketHelper::instance().socketConnect(*cfg.serverHost, *cfg.serverPort,
                                           step(&DefaultHelper::connectSuccess), zoneTransport());
}

void DefaultHelper::abandonLogin() {
    if (!running_) return;
    engine::log("login: the login under way is abandoned");
    // Ending without a code means the error callback is not called; replies still on their way are
    // dropped by `step`.
    finish();
}

void DefaultHelper::connectionLost(const std::string& detail) {
    engine::log("login: the game socket was lost (", detail, "); the login ends");
    finish(kNoReply);
}

void DefaultHelper::finishUnanswered(const std::string&) {
    // This timer has just fired, so its handle is cleared and `finish` has nothing to unschedule.
    deadline_ = 0;
    engine::log("login: no answer within ", kRoadTimeLimit, " s; the login is given up");
    finish(kNoReply);
}

void DefaultHelper::finish(std::optional<long long> failure) {
    // Cleared first, so that callbacks arriving from now on are ignored.
    running_ = false;
    SocketHelper::instance().setLossListener({});
    // The password serves this login only.
    passWord.reset();
    if (deadline_) {
        if (auto* director = engine::Director::existing()) director->scheduler().unschedule(deadline_);
        deadline_ = 0;
    }
    // Called last, when the state of the login is already cleared. A login that ends without a
    // failure code does not call it.
    if (failure && callBack) callBack(*failure);
}

void DefaultHelper::connectSuccess(const std::string& result) {
    if (result != engine::SocketService::kConnectSuccess) {
        engine::log("login: the game socket could not be opened: ", result);
        finish(kConnectFailed);
        return;
    }
    // From here on the road ends at once when the connection does, rather than at its time limit.
    auto lost = step(&DefaultHelper::connectionLost);
    SocketHelper::instance().setLossListener([lost](const std::string& detail) { lost("", detail); });
    checkToken();
}

void DefaultHelper::checkToken() {
    const auto& baseUrl = serverCfg().baseUrl;
    if (!baseUrl) {
        engine::log("login: the chosen zone has no token address");
        finish(kNoReply);
        return;
    }
    // One reading of the clock serves both the "ts" field and the characters mixed into the query,
    // so the two cannot differ by a second.
    const long long now = wholeSecondsNow();
    auto done = step(&DefaultHelper::checkTokenDone);
    DefaultHttpRequest(*baseUrl + "getaccess_token.php?pm=" + scramble(AssemblyParams(now), now),
                       [done](const std::string& reply) { done("", reply); });
}

void DefaultHelper::checkTokenDone(const std::string& reply) {
    auto [ok, envelope] = base().checkServerData(reply, false);
    // Kept as an optional because `uid` becomes 0 for a missing value, which could not be told
    // from a real 0 in the check further down.
    const std::optional<long long> account = engine::wholeOf(engine::member(envelope, "uid"), "uid");
    uid = account.value_or(0);
    if (auto ip = engine::textOf(engine::member(envelope, "client_ip"))) base().client_ip = *ip;

    const std::optional<long long> failure = ok ? std::nullopt : std::optional(failureCode(envelope));
    if (std::string message = engine::textOr(engine::member(envelope, "server_msg")); !message.empty()) {
        // An operator's message (maintenance, a notice) ends the login, whatever the code said.
        server_msg = message;
        engine::log("login: the gate's message ends the login: ", message);
        NetworkToast::show(message);
        // The message is all the player is told: without a failure no caller takes the wait layer away.
        if (!failure) base().cancleWait();
        // A refusal is reported as kOperatorMessage instead of the gate's own code. After an
        // accepted token the login also ends here, but without a code and so without the error
        // callback.
        finish(failure ? std::optional(kOperatorMessage) : std::nullopt);
        return;
    }
    if (!ok) {
        engine::log("login: the gate refused the access token (", *failure, ")");
        finish(failure);
        return;
    }
    // A success is believed with the session it opens only: a token and the account's uid.
    const auto token = engine::textOf(engine::member(envelope, "access_token"));
    if (!token || token->empty() || !account) {
        engine::log("login: the gate's answer holds no ", account ? "access token" : "usable uid",
                    "; the login fails");
        finish(kNoReply);
        return;
    }

    const auto& cfg = serverCfg();
    // The chat connection is a side branch: the login neither waits for it nor fails when the zone
    // has no chat server.
    if (PlatformManager::instance().platformName() != kDesktopDevelopmentPlatform) {
        if (cfg.chatHost && cfg.chatPort)
            ChatServerMessages::instance().chatSocketConnect(*cfg.chatHost, *cfg.chatPort, zoneTransport());
        else
            engine::log("login: the chosen zone has no chat server");
    }
    GameRequests::unguarded().userCheck(uid, "", "", std::nullopt, step(&DefaultHelper::userCheckDone));
}

void DefaultHelper::userCheckDone(const engine::Reply& reply) {
    auto [ok, envelope] = base().checkServerData(reply, false);
    if (!ok) {
        engine::log("login: \"user.check\" failed (", failureCode(envelope), ")");
        finish(failureCode(envelope));
        return;
    }
    // Sent only after "user.check" has succeeded, with the uid that the token reply gave.
    GameRequests::unguarded().userLogin(step(&DefaultHelper::loginSuccess), uid);
}

void DefaultHelper::loginSuccess(const engine::Reply& reply) {
    auto [ok, envelope] = base().checkServerData(reply, false);
    if (!ok) {
        engine::log("login: \"user.login\" failed (", failureCode(envelope), ")");
        finish(failureCode(envelope));
        return;
    }
    // Without its record the player would enter the game as nobody.
    const nlohmann::json& data = engine::member(envelope, "data");
    if (!data.is_object()) {
        engine::log("login: the \"user.login\" reply holds no player record; the login fails");
        finish(kNoReply);
        return;
    }
    auto& manager = PlatformManager::instance();

    ::setLoginUserInfo("0");

    // The match may lie anywhere in the edition key, so a longer key that contains this text
    // counts too.
    if (getPlatId().find(kIdfaEditions) != std::string::npos) {
        // Without a usable device id the report is skipped and the login continues.
        if (auto idfa = manager.getIDFA(); idfa && idfa->ok)
            StatsHelper::createAsycRequest(serverCfg().gateUrl +
                                           "/gamemetrics/public/index.php/user/logindevice?" +
                                           engine::urlQuery({{"device_id", idfa->id},
                                                             {"uid", Player::instance().uidText()},
                                                             {"appid", StatsHelper::getStatsAppId()}}));
    }

    // A player without a character sees "videoLayer" first, and base's init and fast tick are not
    // started on that path. The desktop development platform goes straight to the main scene and
    // returns before the red points, switches and notice flag are read.
    if (Player::instance().tutorial().noCharacterYet()) {
        if (manager.platformName() == kDesktopDevelopmentPlatform) {
            base().init();
            base().fastTickInit();
            engine::Director::instance().enterScene("MainScene");
            finish();
            return;
        }
        engine::Director::instance().enterScene("videoLayer");
        AudioManger::instance().playBgmByTarget("LoginScene", "ChooseUserPic");
    } else {
        base().init();
        base().fastTickInit();
        engine::Director::instance().enterScene("MainScene");
        AudioManger::instance().playBgmByTarget("LoginScene", "MainScene");
    }

    // A missing flag counts as false, so the point is switched off rather than left as it was.
    setRedPoint("REDPOINT_ALLIANCE_BOSS", engine::boolOr(engine::member(data, "redflag"), false));
    setRedPoint("REDPOINT_ALLIANCE_IMPEACH", engine::boolOr(engine::member(data, "aredflag"), false));

    if (const auto& sw = engine::member(data, "switch"); sw.is_object()) {
        auto& misc = Misc::instance();
        misc.setMainUiSwitch(engine::numberOr(engine::member(sw, "mainStats"), 0));
        misc.setIsComment(engine::numberOr(engine::member(sw, "comment"), 0));
        // A missing payment flag leaves the value Misc already has, whereas the two numbers above
        // fall back to 0.
        if (auto flags = sw.find("paymentflag"); flags != sw.end()) misc.setPaymentFlag(*flags);
        if (auto flags = sw.find("paymentflagandroid"); flags != sw.end()) misc.setPaymentFlagAndroid(*flags);
    }
    // Only the number 1 switches the notice on; the text "1" or a missing value gives false.
    Misc::instance().setAfficheShow(engine::member(data, "noticeflag") == 1);

    // On success the wait layer is taken away here, since no error callback will run to do it.
    base().cancleWait();
    finish();
}

// --- The recent-zone list

void DefaultHelper::LeaveServer() {
    const auto& zone = base().curZoneID;
    if (!zone) {
        engine::log("login: no zone is chosen; the recent-zone list stays");
        return;
    }
    auto& store = engine::KeyValueStore::current();
    const std::string current = std::to_string(*zone);
    const std::string stored = store.getString(kRecentZonesKey);
    // Empty pieces are dropped, so an empty stored value leads to a list with just the current
    // zone.
    std::vector<std::string> pieces;
    for (auto& piece : Split(stored, "-"))
        if (!piece.empty()) pieces.push_back(std::move(piece));

    std::vector<std::string> others;
    for (const auto& piece : pieces) {
        double value = 0;
        // Zones are compared as numbers and the whole piece must parse: "07" equals zone 7, while
        // "7a" is kept as another entry.
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        const bool same =
            error == std::errc() && end == piece.data() + piece.size() && value == static_cast<double>(*zone);
        if (!same) others.push_back(piece);
    }
    std::vector<std::string> list;
    // With "1-2-3-4" stored, zone 5 finds four others, so the oldest is dropped and "2-3-4-5"
    // results. Zone 2 finds three others and merely moves to the end: "1-3-4-2".
    if (pieces.empty() || others.size() < kRecentZones)
        list = std::move(others);
    else
        list.assign(pieces.begin() + 1, pieces.end());
    list.push_back(current);

    std::string joined;
    for (const auto& piece : list)
        joined += (joined.empty() ? "" : "-") + piece;
    store.setString(kRecentZonesKey, joined);
    store.flush();
}

namespace {
// Resetting the game layer empties the setter, so a later login does not call one that was made
// for the earlier game state.
const engine::ResetRegistry::Entry kReset{"DefaultHelper", engine::ResetRegistry::Layer::Game,
                                          [] { DefaultHelper::setRedPointSetter({}); }};
}  // namespace
