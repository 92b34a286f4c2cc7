#pragma once
// What the chat window's channel tabs share in sending: the player's right to speak and the text's checks,
// in the order the tabs apply them, the input field they type into, and the hand-over to the chat
// controller, whose outcome decides whether the typed text goes.

#include <memory>
#include <optional>
#include <string>

#include "app/network/RequestValues.h"

class BaseUi;
namespace engine {
class EditBox;
}

namespace chat_sending {

// Why the player may not say `text` now (a level below `minChatLevel`, a chat ban running, an input left
// exactly empty), as the toast's text; none when they may.
std::optional<std::string> speakRefusal(const std::string& text);
// Why `text` may not go (a blocked word, more than three bytes a character of `maxChatLenght`), as the
// toast's text; none when it may.
std::optional<std::string> textRefusal(const std::string& text);

// The tab's input field, put where the layout's `inputImageBg` stood, which it hides.
std::shared_ptr<engine::EditBox> makeInput(BaseUi& tab);

// Hands the text to the chat controller as the player's; the input empties only when it was sent, and
// every other outcome is said in a toast (the pace by the controller itself).
void send(const RequestArg& channel, const RequestArg& receiver, const RequestArg& receiverName,
          engine::EditBox& input);

}  // namespace chat_sending
