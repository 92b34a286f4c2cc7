/*
 * Puts one rich text line into the layout's clipped window and has NewestChatLine::refresh redraw
 * it on each tick.
 */
#include "app/ui/mainUiFeeling/MainUiFeelingChatUi.h"

#include "app/core/ui/text/RichTextNode.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "app/ui/mainUi/NewestChatLine.h"

REGISTER_CLASS(BaseUi, MainUiFeelingChatUi);

MainUiFeelingChatUi::MainUiFeelingChatUi()
    : MainUiFeelingChatUi(uiPath("mainUiFeeling", "MainUiFeelingChatUi")) {}

// A derived strip passes its own layout here and gets the same handlers.
MainUiFeelingChatUi::MainUiFeelingChatUi(std::string filePath) : BaseUi(std::move(filePath)) {
    FLEET_HANDLERS(MainUiFeelingChatUi, chatButtonClick, chatButtonOldClick);
}

void MainUiFeelingChatUi::init() {
    BaseUi::init();
    auto* window = field("labelPanel");
    // Without the window line_ stays null, and tick then does nothing.
    if (!window) return;
    // No wrap width: the line stays one row, and the window cuts it.
    line_ = RichTextNode::create({0, 0}, "", "", kFontSize, 0, engine::Color3B{255, 255, 255});
    line_->setAnchorPoint({0, 0.5});
    line_->setPosition(0, window->contentSize().height / 2);
    window->addChild(line_);
}

void MainUiFeelingChatUi::tick(double) {
    // channel_ goes in by reference, so the tab moves with the line drawn.
    if (line_) NewestChatLine::refresh(*this, *line_, channel_);
}

void MainUiFeelingChatUi::chatButtonClick() {
    SceneDialogs::open("ChatDialog");
    mainUiClickCount(18);
}
