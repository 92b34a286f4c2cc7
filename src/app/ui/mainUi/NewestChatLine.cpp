/*
 * Turns the last entry of the all-channels chat buffer into a name, a message, a colour and a chat
 * tab, and redraws a rich-text node when the name or message has changed. read sorts the entry by
 * its channel; refresh compares and draws, with the last values kept by the owning ui.
 */
#include "app/ui/mainUi/NewestChatLine.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Player.h"
#include "app/ui/chat/controller/ChatColours.h"
#include "app/ui/chat/controller/ChatController.h"
#include "engine/core/JsonRead.h"

std::optional<NewestChatLine> NewestChatLine::read() {
    const nlohmann::json& buffer = ChatController::instance().getChatByChannel(ChatController::kAllChannels);
    if (!buffer.is_array() || buffer.empty()) return std::nullopt;
    const nlohmann::json& newest = buffer.back();
    // Without a channel number the entry counts as -1, which falls to the last branch.
    const auto channel = engine::numberOr(engine::member(newest, "channel"), -1);
    const auto sender = engine::numberOf(engine::member(newest, "sender"));
    const std::string senderName = engine::valueText(engine::member(newest, "sendername"));

    NewestChatLine line;
    line.message = chatRichText(newest);
    line.colour = chatChannelColour(newest);
    if (channel == 0) {
        // While the player's uid is 0 no message counts as the player's own, not even one whose
        // sender is 0.
        const long long uid = Player::instance().uid();
        line.name =
            sender && uid != 0 && *sender == static_cast<double>(uid)
                ? getlocal("chat_sendTo") + " " + engine::valueText(engine::member(newest, "recivername"))
                : senderName + " " + getlocal("chat_sendToYou");
        line.tab = kPrivateTab;
    } else if (channel == 1) {
        line.name = senderName;
        // A system message sets no tab here, so refresh can leave the caller's tab as it was.
        if (sender != static_cast<double>(kSystemSender)) line.tab = kWorldTab;
    } else if (channel >= 3 && channel <= 5) {
        line.name = senderName;
        line.tab = kCampTab;
    } else {
        line.name = senderName;
        line.tab = kAllianceTab;
    }
    return line;
}

std::string NewestChatLine::markup() const {
    // Only the name is escaped, as it is plain text. The message is already markup from
    // chatRichText, and escaping it would show its tags as text.
    return escapeRichText(name) + ":" + message;
}

bool NewestChatLine::refresh(BaseUi& owner, RichTextNode& text, int& tab) {
    auto line = read();
    if (!line) return false;
    // Done before the comparison, so the tab follows the newest message even when the same name
    // and text arrive on another channel.
    if (line->tab) tab = *line->tab;
    // Both keys are stored, so that the next message is measured against this one.
    const bool nameChanged = owner.onValueChange("msgName", line->name);
    const bool messageChanged = owner.onValueChange("message", line->message);
    if (!nameChanged && !messageChanged) return false;
    text.setRichText(line->markup(), line->colour);
    return true;
}
