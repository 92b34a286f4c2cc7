/*
 * Builds the button in init from the locked flag given to the constructor; a tap reaches whatever
 * callback is set at that moment, so the callback may be set after creation.
 */
#include "app/ui/challenge/ChallengeButtonUi.h"

#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, ChallengeButtonUi, bool);
static const DevOpener devOpener{"ChallengeButtonUi",
                                 {.arguments = {{"locked", DevOpener::Kind::Flag}}, .sample = "false"}};

ChallengeButtonUi::ChallengeButtonUi(bool isLocked) : isLocked_(isLocked) {}

void ChallengeButtonUi::init() {
    BaseUi::init();
    setContentSize({kSize, kSize});
    button_ = engine::Button::create(kPicture, kPicture, kPicture, engine::TextureType::Frame);
    button_->setName("gateButton");
    button_->setScale9Enabled(true);
    button_->setContentSize({kSize, kSize});
    button_->setPosition(kSize / 2, kSize / 2);
    // Touches are passed on, so the page around the button can still react to a drag that begins
    // on it.
    button_->setSwallowTouches(false);
    button_->addClickEventListener(guarded([this](engine::Widget&) {
        // A tap before a callback is set does nothing.
        if (callback_) callback_();
    }));
    if (isLocked_) {
        button_->setEnabled(false);
        greyOn(button_.get());
    }
    addChild(button_);
}
