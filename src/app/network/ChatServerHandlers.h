#pragma once
// The two process-wide functions that the chat socket reports to: the connection handler, which makes the
// chat login go out in the central object's next once-a-second pass, and the message handler. Of the
// messages, the login answer gives the session's chat login time (`logdt` of base) and empties the chat
// state; a refusal for an unknown player is shown; a chat message (a record with `content`) goes to the
// chat state, which the app hands in (`setChatStore`). Until then, and for the pushes that are no chat
// line (the war map's, sender 2000), a message is only noted in the log by its type: the texts are the
// players'.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/net/SocketService.h"

// The chat server is up (the argument is not read).
void chatServerConnectSuccessHandler(const std::string& unused);
// One message of the chat server, parsed.
void chatMsgFromServer(const engine::Reply& message);

// Where chat messages are kept: `add` stores one message record, `clear` empties the state. Empty
// operations take the store away.
struct ChatStore {
    std::function<void(const nlohmann::json& message)> add;
    std::function<void()> clear;
};
void setChatStore(ChatStore store);
