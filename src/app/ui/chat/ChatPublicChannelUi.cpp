/*
 * Runs one public tab: a row list synced on every tick and an input line that sends to the channel
 * behind the tab. `channel_` holds a tab id, which picks the buffer to show, whereas
 * sendButtonClick works out the channel number that the message carries. The row list is made in
 * init, so ticking or emptying the tab has to come after it.
 */
#include "app/ui/chat/ChatPublicChannelUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/ui/chat/ChatRowList.h"
#include "app/ui/chat/ChatSending.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/EditBox.h"

REGISTER_CLASS(BaseUi, ChatPublicChannelUi, int);
static const DevOpener devOpener{"ChatPublicChannelUi",
                                 {.arguments = {{"tab", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

// The player's alliance id; none without an alliance.
std::optional<long long> alliance() {
    const long long id = Player::instance().mygid();
    return id != 0 ? std::optional<long long>(id) : std::nullopt;
}

}  // namespace

ChatPublicChannelUi::ChatPublicChannelUi(int tab)
    : BaseUi(uiPath("chat", "ChatPublicChannelUi")), channel_(tab) {
    FLEET_HANDLERS(ChatPublicChannelUi, sendButtonClick);
}

ChatPublicChannelUi::~ChatPublicChannelUi() = default;

void ChatPublicChannelUi::init() {
    BaseUi::init();
    setLocalStringForButton("sendButton", "chat_send");
    engine::Node* panel = field("listviewPrePanel");
    // If the layout lacks its list panel, the list is placed in the tab itself.
    rows_ =
        std::make_unique<ChatRowList>(ListView::create(panel ? *panel : static_cast<engine::Node&>(*this),
                                                       ChatRowList::kRowWidth, ChatRowList::kRowHeight, 1),
                                      channel_);
    rows_->fill();
    addToGlobalShowingUi();
    chatInput_ = chat_sending::makeInput(*this);
}

ListView* ChatPublicChannelUi::listView() const {
    return rows_ ? &rows_->list() : nullptr;
}

void ChatPublicChannelUi::onEnter() {
    BaseUi::onEnter();
    if (rows_) rows_->list().jumpToBottom();
}

void ChatPublicChannelUi::fastTick(double) {
    rows_->sync();
}

// Clears the rows and their markers but leaves the controller's buffer alone. The next sync that
// finds the buffer changed then builds the list from all that the buffer holds.
void ChatPublicChannelUi::emptyChatList() {
    rows_->empty();
}

// This is just a notice: the tab is shown regardless, and sendButtonClick checks for an alliance
// again.
void ChatPublicChannelUi::onTabShow() {
    if (channel_ == ChatController::kAllianceTab && !alliance())
        CommonDialogTool::tips(getlocal("chat_noAlliance"));
}

void ChatPublicChannelUi::sendButtonClick() {
    if (!chatInput_) return;
    const std::string text = chatInput_->text();
    if (auto refusal = chat_sending::speakRefusal(text)) {
        CommonDialogTool::tips(*refusal);
        return;
    }
    nlohmann::json channel;
    if (channel_ == ChatController::kWorldTab) {
        channel = 1;
    } else if (channel_ == ChatController::kCampTab) {
        const long long country = Player::instance().country();
        if (country == 0) {
            engine::log("chat: the camp tab has no camp to talk to");
            return;
        }
        // Camp channels start above the fixed ones: country 1 talks on channel 3 and country 3 on
        // channel 5, the range openingTab reads as camp. Country 0 has been turned away above, as
        // it would give channel 2.
        channel = country + 2;
    } else {
        // The alliance id itself is the channel number. It is read at each tap, so joining or
        // leaving an alliance while the tab is open counts from the next message.
        const auto id = alliance();
        if (!id) {
            CommonDialogTool::tips(getlocal("chat_noAlliance"));
            return;
        }
        channel = *id;
    }
    if (auto refusal = chat_sending::textRefusal(text)) {
        CommonDialogTool::tips(*refusal);
        return;
    }
    chat_sending::send(channel, std::string(), std::string(), *chatInput_);
}
