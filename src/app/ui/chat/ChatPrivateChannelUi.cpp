/*
 * Shows the private messages and sends the typed text to a chosen addressee. The addressee lives
 * in three fields that setReceiver writes together: the next tick carries the name to the label,
 * and sendButtonClick reads all three. The row list is made in init, which has to run before the
 * first tick because fastTick uses it unchecked.
 */
#include "app/ui/chat/ChatPrivateChannelUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/TextFit.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/ui/chat/ChatRowList.h"
#include "app/ui/chat/ChatSending.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ChatPrivateChannelUi, int);
static const DevOpener devOpener{"ChatPrivateChannelUi",
                                 {.arguments = {{"tab", DevOpener::Kind::Number}}, .sample = "4"}};

ChatPrivateChannelUi::ChatPrivateChannelUi(int tab)
    : BaseUi(uiPath("chat", "ChatPrivateChannelUi")), channel_(tab) {
    FLEET_HANDLERS(ChatPrivateChannelUi, sendButtonClick);
}

ChatPrivateChannelUi::~ChatPrivateChannelUi() = default;

void ChatPrivateChannelUi::init() {
    BaseUi::init();
    setLocalStringForButton("sendButton", "chat_send");
    addToGlobalShowingUi();
    // The placeholder is stored as if it were a name, so `receiverChosen_`, not the name, tells
    // whether there is an addressee.
    receiverName_ = getlocal("chat_privateHolder");
    engine::Node* panel = field("listviewPrePanel");
    rows_ =
        std::make_unique<ChatRowList>(ListView::create(panel ? *panel : static_cast<engine::Node&>(*this),
                                                       ChatRowList::kRowWidth, ChatRowList::kRowHeight, 1),
                                      channel_);
    rows_->fill();
    if (auto* to = field<engine::Label>("name_input")) {
        to->setFontName(getFont(1));
        TextFit::setText(*to, receiverName_);
    }
    // The input of the layout is hidden, as the one made by makeInput takes its place.
    if (auto* layoutInput = findField("chatInput")) layoutInput->setVisible(false);
    chatInput_ = chat_sending::makeInput(*this);
}

ListView* ChatPrivateChannelUi::listView() const {
    return rows_ ? &rows_->list() : nullptr;
}

void ChatPrivateChannelUi::onEnter() {
    BaseUi::onEnter();
    if (rows_) rows_->list().jumpToBottom();
}

void ChatPrivateChannelUi::fastTick(double) {
    rows_->sync();
    if (auto* to = dynamic_cast<engine::Label*>(findField("name_input"))) {
        to->setFontName(getFont(1));
        // The name is fitted again just when it differs from the label's text, not on every tick.
        if (to->string() != receiverName_) TextFit::setText(*to, receiverName_);
    }
}

void ChatPrivateChannelUi::setReceiverName(const std::string& name) {
    // The null uid replaces that of an earlier addressee; otherwise a message to the new name
    // would carry the old player's uid.
    setReceiver(name, nullptr);
}

void ChatPrivateChannelUi::setReceiver(const std::string& name, const nlohmann::json& uid) {
    receiverName_ = name;
    receiverUid_ = uid;
    receiverChosen_ = !name.empty();
}

// Checks run in the order right to speak, addressee, text. The first to fail shows its tip and
// returns before anything is sent.
void ChatPrivateChannelUi::sendButtonClick() {
    if (!chatInput_) return;
    const std::string text = chatInput_->text();
    if (auto refusal = chat_sending::speakRefusal(text)) {
        CommonDialogTool::tips(*refusal);
        return;
    }
    if (!receiverChosen_) {
        CommonDialogTool::tips(getlocal("chat_privateHolder"));
        return;
    }
    if (auto refusal = chat_sending::textRefusal(text)) {
        CommonDialogTool::tips(*refusal);
        return;
    }
    // Channel 0 marks a private message, the value openingTab maps back to the private tab; it is
    // not the tab id 4 held in `channel_`.
    const nlohmann::json receiver = receiverUid_.is_null() ? nlohmann::json("") : receiverUid_;
    chat_sending::send(0, receiver, receiverName_, *chatInput_);
}
