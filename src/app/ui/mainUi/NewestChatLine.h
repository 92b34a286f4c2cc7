#pragma once
// The newest chat message as the main screens' one-line chat strips show it: the name part (a private
// message names the other side with "chat_sendTo" / "chat_sendToYou"), the message, the colour of its
// channel and the chat window's tab it belongs to. The strips draw it only when the name or the text
// changed since the last drawing.

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

class BaseUi;
class RichTextNode;

struct NewestChatLine {
    // The chat window's tabs.
    static constexpr int kWorldTab = 1;
    static constexpr int kCampTab = 2;
    static constexpr int kAllianceTab = 3;
    static constexpr int kPrivateTab = 4;
    static constexpr long long kSystemSender = 10000;

    std::string name;
    // Marked text: chatRichText of the record.
    std::string message;
    engine::Color3B colour;
    // None for a system notice, which leaves the strip's tab as it was.
    std::optional<int> tab;

    // The newest message of the buffer of all channels; none while it is empty.
    static std::optional<NewestChatLine> read();

    // The marked line: the name as it was typed, ":" and the message.
    std::string markup() const;

    // Redraws `text` when the name (key "msgName") or else the message (key "message") differs from the
    // last drawn on `owner`, and moves `tab` on; true when it drew.
    static bool refresh(BaseUi& owner, RichTextNode& text, int& tab);
};
