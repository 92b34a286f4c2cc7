/*
 * Draws one medal slot as filled, empty or locked. Each show method picks a frame through setFrame
 * and then shows or hides the icon, so the last call decides the whole look, and bindUiNode starts
 * the slot as empty.
 */
#include "app/ui/medal/MedalSmallIconUi.h"

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/MedalRecord.h"
#include "app/ui/medal/MedalText.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, MedalSmallIconUi);

MedalSmallIconUi::MedalSmallIconUi() : BaseUi(uiPath("medal", "MedalSmallIconUi")) {
    FLEET_HANDLERS(MedalSmallIconUi, medalButtonClick);
}

void MedalSmallIconUi::bindUiNode() {
    setShown(field("selectCheckBox"), false);
    showEmpty();
}

void MedalSmallIconUi::setFrame(long long quality, bool grey) {
    auto* frame = field<engine::Sprite>("medalBgSprite");
    loadTextureForSprite(frame, getQualityBg(1, static_cast<int>(quality)));
    // The same sprite is reused from state to state, so grey has to be taken off as well as put
    // on: otherwise a slot once drawn as locked would stay grey under a medal.
    if (grey)
        greyOn(frame);
    else
        greyOff(frame);
}

void MedalSmallIconUi::showMedal(const std::string& type) {
    setFrame(MedalText::quality(type), false);
    auto* icon = field<engine::Sprite>("medalIconSprite");
    loadTextureForSprite(icon, MedalRecord::getImageById(type));
    setShown(icon, true);
}

void MedalSmallIconUi::showEmpty() {
    setFrame(1, false);
    setShown(field("medalIconSprite"), false);
}

void MedalSmallIconUi::showLocked() {
    setFrame(1, true);
    setShown(field("medalIconSprite"), false);
}

void MedalSmallIconUi::medalButtonClick() {
    if (callback_) callback_();
}
