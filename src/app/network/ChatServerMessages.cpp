/*
 * Builds the chat server's login, quit and chat messages from the player, the session and the
 * arguments, and hands each to the socket service as text. Connecting only starts the chain: the
 * success handler raises a flag, and a later pass of the central object sees it and sends the
 * login once the player's uid is known. The login also carries a text scrambled from the login
 * stamp and two random numbers. The rank in chat messages comes from a function installed from
 * outside, which the reset takes away.
 */
#include "app/network/ChatServerMessages.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/models/Player.h"
#include "app/network/ChatServerHandlers.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Random.h"
#include "engine/core/ResetRegistry.h"
#include "engine/device/DeviceService.h"

namespace {

// The player's country channel: the country (1 to 3) plus 2, or nothing for a player without one.
std::optional<long long> countryChannel() {
    const long long country = Player::instance().country();
    // Countries 1, 2 and 3 give channels 3, 4 and 5; any other value gives none.
    if (country < 1 || country > 3) return std::nullopt;
    return country + 2;
}

ChatServerMessages::RankSource& rankSource() {
    static ChatServerMessages::RankSource source;
    return source;
}

const engine::ResetRegistry::Entry kReset{"ChatServerMessages", engine::ResetRegistry::Layer::Game,
                                          [] { rankSource() = nullptr; }};

// Brings the stamp to text whatever its JSON type: a string is used without quotes, a number goes
// through a double, and an absent or null stamp becomes the empty text, so the scrambling still
// has input.
std::string stampText(const RequestArg& stamp) {
    if (!stamp || stamp->is_null()) return "";
    if (stamp->is_string()) return stamp->get<std::string>();
    if (stamp->is_number()) return engine::numberText(stamp->get<double>());
    return engine::encodeJson(*stamp);
}

}  // namespace

ChatServerMessages& ChatServerMessages::instance() {
    static ChatServerMessages messages;
    return messages;
}

ChatServerMessages::ChatServerMessages() {
    // The hook must first run after this constructor has returned: it calls instance(), and
    // entering the initialisation of a local static again from within itself is undefined.
    base().addPassHook([] { instance().loginWhenDue(); });
}

void ChatServerMessages::loginWhenDue() {
    Base& b = base();
    const long long uid = Player::instance().uid();
    // While the uid is still 0 the flag stays raised, so a later pass tries again.
    if (!b.needLoginChatServer || uid == 0) return;
    // Lowered before sending, so one connection report leads to one login and not to one in each
    // pass.
    b.needLoginChatServer = false;
    chatServerLogin(uid, held(b.access_token), held(b.logints), 1);
}

void ChatServerMessages::chatSocketConnect(const std::string& host, int port, engine::Transport transport) {
    auto& service = engine::SocketService::current();
    // The handlers go in before the connection is opened, so that its success report finds them;
    // without that report no login would become due.
    service.setChatHandlers(chatServerConnectSuccessHandler, chatMsgFromServer);
    service.connectChatServer(host, port, transport);
}

// Cuts the first Base64 text after two characters and puts up to five characters of the second in
// the gap. If the texts are "MTIxMDA=" and "MjM=", the result is "MT" + "MjM=" + "IxMDA=", that is
// "MTMjM=IxMDA=".
std::string ChatServerMessages::scrambledStamp(const std::string& stamp, long long first, long long second) {
    const std::string a =
        engine::DeviceService::deviceBase64Encode(engine::numberText(static_cast<double>(first)) + stamp);
    const std::string b =
        engine::DeviceService::deviceBase64Encode(engine::numberText(static_cast<double>(second) * 2.3));
    // substr throws when its start lies beyond the end, so the start is capped at the text's
    // length; a length that is too large is simply cut.
    return a.substr(0, 2) + b.substr(0, 5) + a.substr(std::min<std::size_t>(2, a.size()));
}

void ChatServerMessages::setRankSource(RankSource source) {
    rankSource() = std::move(source);
}

void ChatServerMessages::chatServerLogin(const RequestArg& uid, const RequestArg& token,
                                         const RequestArg& loginStamp, const RequestArg& loginFlag) {
    const Player& player = Player::instance();
    RequestRecord message;
    message["type"] = "login";
    setOrRemove(message, "uid", uid);
    message["nickname"] = player.get("nickname");
    setOrRemove(message, "access_token", token);
    setOrRemove(message, "reloginchannel", loginFlag);
    setOrRemove(message, "ts", loginStamp);
    setOrRemove(message, "country", held(countryChannel()));
    message["channel"] = player.get("mygid");
    // Both draws are made anew for every login, so the same stamp gives a new text each time.
    auto& random = engine::Random::current();
    const auto first = static_cast<long long>(random.between(10, 99));
    const auto second = static_cast<long long>(random.between(5, 1000000));
    message["pstr"] = scrambledStamp(stampText(loginStamp), first, second);
    engine::SocketService::current().sendChatRequest(message.text());
}

// Must run while the player record and the session's token and stamp are still in place, since a
// call after they were cleared would no longer name the session that quits.
void ChatServerMessages::chatServerLogout(const RequestArg&, const RequestArg&, const RequestArg&) {
    const Player& player = Player::instance();
    const Base& b = base();
    RequestRecord message;
    message["type"] = "quit";
    message["uid"] = player.get("uid");
    message["nickname"] = player.get("nickname");
    setOrRemove(message, "access_token", held(b.access_token));
    setOrRemove(message, "ts", held(b.logints));
    setOrRemove(message, "country", held(countryChannel()));
    message["channel"] = player.get("mygid");
    engine::SocketService::current().sendChatRequest(message.text());
}

void ChatServerMessages::sendChatMsg(const RequestArg& channel, const RequestArg& sender, const RequestArg&,
                                     const RequestArg& receiver, const RequestArg& receiverName,
                                     const RequestArg& content) {
    const Player& player = Player::instance();
    const Base& b = base();
    // Only a number can mark a system notice; the text "10000" is treated as a player's uid.
    const bool system = sender && sender->is_number() && sender->get<double>() == kSystemSender;
    nlohmann::json body;
    // Missing content is sent as null, so the message key is always there.
    body["message"] = content ? *content : nlohmann::json();
    body["vip"] = player.get("vip");
    body["pic"] = player.get("pic");
    body["rank"] = rankSource() ? rankSource()() : nlohmann::json(0);
    body["sendtime"] = b.serverTime;
    // A sender of 10000 gives content type 4 and the localised system name, any other sender type
    // 1 and the nickname. The vip, pic and rank fields are the player's own in both cases.
    body["contentType"] = system ? 4 : 1;

    RequestRecord message;
    message["type"] = "chat";
    setOrRemove(message, "channel", channel);
    setOrRemove(message, "sender", sender);
    message["logdt"] = b.logdt;
    message["sendername"] = system ? nlohmann::json(getlocal("chat_system")) : player.get("nickname");
    setOrRemove(message, "reciver", receiver);
    setOrRemove(message, "recivername", receiverName);
    message["content"] = std::move(body);
    engine::SocketService::current().sendChatRequest(message.text());
}
