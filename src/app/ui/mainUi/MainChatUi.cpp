/*
 * Puts a rich-text node where the layout has a label and lets NewestChatLine fill it on each tick,
 * which also moves channel_ to the tab of the message. A click opens the chat window and counts
 * the use.
 */
#include "app/ui/mainUi/MainChatUi.h"

#include "app/core/ui/text/RichTextNode.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "app/ui/mainUi/NewestChatLine.h"

REGISTER_CLASS(BaseUi, MainChatUi);

MainChatUi::MainChatUi() : BaseUi(uiPath("mainUi", "MainChatUi")) {
    FLEET_HANDLERS(MainChatUi, chatButtonClick, chatButtonOldClick);
}

void MainChatUi::init() {
    BaseUi::init();
    ChatController::instance().mainUiChannelFlag = true;
    channel_ = NewestChatLine::kWorldTab;
    chatInfoNode_ =
        RichTextNode::create({kTextWidth, kTextHeight}, "", "", kFontSize, 0, engine::Color3B{255, 255, 255});
    chatInfoNode_->setAnchorPoint({0, 0.5});
    // The text becomes a sibling of the placeholder label, so the label's position holds in the
    // same coordinates. Without that label it hangs directly on this node and keeps its default
    // position.
    engine::Node* host = this;
    if (auto* place = field("chatContentLabel")) {
        chatInfoNode_->setPosition(place->position().x, place->position().y + kTextRaise);
        if (place->parent()) host = place->parent();
    }
    host->addChild(chatInfoNode_);
    if (auto* background = field("mainUiPartTop_chat")) {
        const bool android = PlatformManager::instance().target() == engine::TargetPlatform::Android;
        background->setScaleX(1.1);
        background->setScaleY(android ? 1.3 : 1.5);
    }
}

void MainChatUi::tick(double) {
    NewestChatLine::refresh(*this, *chatInfoNode_, channel_);
}

void MainChatUi::chatButtonClick() {
    SceneDialogs::open("ChatDialog");
    mainUiClickCount(18);
}
