/*
 * Carries out the three actions on the sender of one message record, reading the sender from
 * `data_` at each tap. Shielding goes to the chat controller, a private message is prepared by
 * handing the addressee to the private tab, and an invitation goes out as a game request. The
 * first two end by taking the popup away; the invitation leaves it open.
 */
#include "app/ui/chat/ChatIconClickTipDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/SwitchRecord.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/chat/ChatDialog.h"
#include "app/ui/chat/ChatPrivateChannelUi.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, ChatIconClickTipDialog, nlohmann::json);
static const DevOpener devOpener{
    "ChatIconClickTipDialog",
    {.arguments = {{"message", DevOpener::Kind::Json}},
     .sample =
         R"({"type":"chat","channel":1,"sender":100201,"sendername":"Mara","content":{"message":"Anyone up for the convoy run?","vip":3,"pic":2,"rank":4,"sendtime":1700000000,"contentType":1}})"}};

namespace {
constexpr const char* kFriendsSwitch = "funFriends";
}  // namespace

ChatIconClickTipDialog::ChatIconClickTipDialog(nlohmann::json data)
    : BaseDialog(uiPath("chat", "ChatIconClickTipDialog")), data_(std::move(data)) {
    FLEET_HANDLERS(ChatIconClickTipDialog, shieldButtonClick, privateButtonClick, InvitedButtonClick);
}

void ChatIconClickTipDialog::init() {
    BaseDialog::init();
    // Just the switch value -1 hides the button. With 0 it stays visible, and a tap is answered
    // with the "notOpen" tip.
    if (auto* invite = field("InvitedButton"))
        invite->setVisible(engine::numberOf(SwitchRecord::instance().get(kFriendsSwitch)) != -1.0);
}

void ChatIconClickTipDialog::bindLocalString() {
    setLocalStringForButton("shieldButton", "chat_shield");
    setLocalStringForButton("privateButton", "chat_private");
    setLocalStringForButton("InvitedButton", "chat_ivtfriend");
}

void ChatIconClickTipDialog::shieldButtonClick() {
    const auto sender = engine::wholeOf(engine::member(data_, "sender"), "sender");
    // A sender that is not a whole number shields nobody: the popup stays open with no tip, and
    // the log has the reason.
    if (!sender) {
        engine::log("chat: a row without a whole-number sender cannot be shielded");
        return;
    }
    ChatController::instance().shieldPlayer(*sender);
    CommonDialogTool::tips(getlocal("chat_shield_success"));
    removeFromParent();
}

void ChatIconClickTipDialog::privateButtonClick() {
    // Holds a reference to this popup until the method returns, so that nothing done below can
    // destroy it while its members are still in use.
    auto keep = shared_from_this();
    // The tab and the window are looked up separately, and a missing one merely skips its own
    // step; the popup closes either way. The uid is passed on as the JSON value it came in.
    if (auto tab = std::dynamic_pointer_cast<ChatPrivateChannelUi>(
            BaseUi::getGlobalUiForName("ChatPrivateChannelUi")))
        tab->setReceiver(engine::valueText(engine::member(data_, "sendername")),
                         engine::member(data_, "sender"));
    if (auto window = std::dynamic_pointer_cast<ChatDialog>(BaseDialog::getDialogForName("ChatDialog")))
        if (auto* tabs = window->tabViewComponent()) tabs->switchTab("TabPrivateButton");
    close();
}

void ChatIconClickTipDialog::InvitedButtonClick() {
    const nlohmann::json& friends = SwitchRecord::instance().get(kFriendsSwitch);
    if (engine::numberOf(friends) != 1.0) {
        CommonDialogTool::tips(getlocal("notOpen"));
        return;
    }
    // The tip waits for the request to succeed. Its callback captures nothing of the popup, so it
    // can run after the popup is gone.
    requests().sendFriendInvite(engine::member(data_, "sender"), onSuccess([](const nlohmann::json&) {
                                    CommonDialogTool::tips(getlocal("chat_ivtfriend_success"));
                                }));
}
