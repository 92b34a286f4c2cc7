#pragma once
// The messages the client sends to the chat server: the login, the quit and the chat messages. They go
// out on the chat socket as they are built, outside the request queue, unnumbered and with no callback;
// nothing checks that the chat socket is up.
//
// When it is first made (at the latest by `chatSocketConnect`) the object joins the central object's
// once-a-second pass: once the chat socket has connected (`needLoginChatServer` of base) and the player
// record is known, the chat login goes out with the session's token and login stamp.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

#include "app/network/RequestValues.h"
#include "engine/net/SocketService.h"

class ChatServerMessages {
  public:
    // The sender of system notices.
    static constexpr long long kSystemSender = 10000;
    // The player's military rank level for chat messages; the military-rank model installs it.
    using RankSource = std::function<nlohmann::json()>;

    static ChatServerMessages& instance();

    // Opens the chat socket; the chat server's handlers hear of it and of every message it brings.
    void chatSocketConnect(const std::string& host, int port,
                           engine::Transport transport = engine::Transport::Plain);
    // The chat login: who the player is and which country and alliance channels are theirs.
    void chatServerLogin(const RequestArg& uid, const RequestArg& token, const RequestArg& loginStamp,
                         const RequestArg& loginFlag);
    // The chat quit; the player, token and stamp are read at sending, the arguments are not used.
    void chatServerLogout(const RequestArg& uid, const RequestArg& token, const RequestArg& loginStamp);
    // A chat message from `sender` (the player's uid, or kSystemSender for a system notice) to `channel`.
    // The sender's name is the player's nickname, for a system notice the text "chat_system"; the
    // argument is not used.
    void sendChatMsg(const RequestArg& channel, const RequestArg& sender, const RequestArg& senderName,
                     const RequestArg& receiver, const RequestArg& receiverName, const RequestArg& content);

    // The chat login's `pstr`: two characters of the Base64 of `first` (10 to 99) followed by the login
    // stamp, five of the Base64 of `second` (5 to 1000000) times 2.3, then the rest of the first text.
    static std::string scrambledStamp(const std::string& stamp, long long first, long long second);
    // Without a source the rank reads 0.
    static void setRankSource(RankSource source);

  private:
    ChatServerMessages();
    // The once-a-second check for a due chat login.
    void loginWhenDue();
};
