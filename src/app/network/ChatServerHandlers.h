#pragma once
// The two process-wide functions that the chat socket reports to: the connection handler, which makes the
// chat login go out in the central object's next once-a-second pass, and the message handler. Of the
// messages, the login answer gives the session's chat login time (`logdt` of base) and a refusal for an
// unknown player is shown; what else the chat server pushes belongs to the chat lists, which are not part of
// the client yet, and is only noted in the log (by its type: the texts are the players').

#include <string>

#include "engine/net/SocketService.h"

// The chat socket is up (the argument is not read).
void chatServerConnectSuccessHandler(const std::string& unused);
// One message of the chat server, parsed.
void chatMsgFromServer(const engine::Reply& message);
