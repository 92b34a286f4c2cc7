#pragma once
// The two process-wide functions that the chat socket reports to: the connection handler, which makes the
// chat login go out in the central object's next once-a-second pass, and the message handler, which hands
// every message to the chat state that the app puts in (`setChatStore`). Until then a message is only
// noted in the log by its type: the texts are the players'.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/net/SocketService.h"

// The chat server is up (the argument is not read).
void chatServerConnectSuccessHandler(const std::string& unused);
// One message of the chat server, parsed.
void chatMsgFromServer(const engine::Reply& message);

// What takes the chat server's messages, each parsed; an empty one takes the store away.
struct ChatStore {
    std::function<void(const nlohmann::json& message)> receive;
};
void setChatStore(ChatStore store);
