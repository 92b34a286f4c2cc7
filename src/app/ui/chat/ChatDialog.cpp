/*
 * Builds the tabs of the chat window and picks the one shown first. On init, openingTab reads the
 * controller's buffer of all channels, each tab button is bound to a view or to a factory for one,
 * and the switch comes last because it goes by a button name bound before it. Closing also drops
 * the VIP number sheet and its texture from the resource cache.
 */
#include "app/ui/chat/ChatDialog.h"

#include <nlohmann/json.hpp>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/ui/chat/ChatPrivateChannelUi.h"
#include "app/ui/chat/ChatPublicChannelUi.h"
#include "app/ui/chat/controller/ChatController.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ChatDialog);

ChatDialog::ChatDialog() : BaseDialog(uiPath("chat", "ChatDialog")) {}

ChatDialog::~ChatDialog() = default;

int ChatDialog::openingTab() {
    const nlohmann::json& all = ChatController::instance().getChatByChannel(ChatController::kAllChannels);
    if (all.empty()) return ChatController::kWorldTab;
    // The last entry counts as the newest, and one without a numeric channel is taken as 1.
    // Channel 4 gives the camp tab, while 2 or 100 falls through to alliance.
    const auto channel = engine::numberOr(engine::member(all.back(), "channel"), 1);
    if (channel == 0) return ChatController::kPrivateTab;
    if (channel == 1) return ChatController::kWorldTab;
    if (channel >= 3 && channel <= 5) return ChatController::kCampTab;
    return ChatController::kAllianceTab;
}

std::string ChatDialog::tabButton(int tab) {
    switch (tab) {
        case ChatController::kCampTab:
            return "TabCampButton";
        case ChatController::kAllianceTab:
            return "TabAllianceButton";
        case ChatController::kPrivateTab:
            return "TabPrivateButton";
        default:
            return "TabWorldButton";
    }
}

void ChatDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("chat_title"));
    setDialogOuterOpacityEnabled(false);
    showChannel_ = openingTab();
    engine::Node* tabs = field("tabPanel");
    engine::Node* content = field("contentPrePanel");
    // Without both panels there are no tabs: tabViewComponent() stays null, so its callers have to
    // test it.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    // The factory captures `tab` by value because it can run long after this loop has ended.
    for (int tab : {ChatController::kWorldTab, ChatController::kCampTab, ChatController::kAllianceTab})
        tabViewComponent_->bindTabAndView(
            tabButton(tab),
            [tab]() -> std::shared_ptr<engine::Node> { return BaseUi::make<ChatPublicChannelUi>(tab); },
            true);
    tabViewComponent_->bindTabAndView(tabButton(ChatController::kPrivateTab),
                                      BaseUi::make<ChatPrivateChannelUi>(ChatController::kPrivateTab));
    // Rows are synced from each tab's fastTick, so a hidden tab has to go on ticking to keep up
    // with its channel.
    tabViewComponent_->setDontStopTick();
    tabViewComponent_->switchTab(tabButton(showChannel_));
}

void ChatDialog::bindLocalString() {
    setLocalStringForButton("TabWorldButton", "world");
    setLocalStringForButton("TabSystemButton", "chat_system");
    setLocalStringForButton("TabCampButton", "country");
    setLocalStringForButton("TabAllianceButton", "alliance");
    setLocalStringForButton("TabPrivateButton", "chat_private");
}

void ChatDialog::close() {
    BaseDialog::close();
    ResourceCache& cache = ResourceCache::current();
    cache.removeSpriteFramesFromFile(kVipSheet);
    cache.removeTextureForKey(kVipTexture);
}
