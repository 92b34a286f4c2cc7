/*
 * Shows one portrait and switches it between a still, tappable state and a floating one without
 * taps. `setHeroInfo` supplies the camp, portrait and callback that the tap handler and
 * `chooseThis` use later.
 */
#include "app/ui/login/UserPicUi.h"

#include "app/core/ui/NodeUtils.h"
#include "app/ui/login/NewPlayerArt.h"
#include "app/ui/login/UserPicEffectUi.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, UserPicUi);

namespace {
constexpr engine::Color3B kSideTint{100, 100, 100};
constexpr engine::Color3B kUntinted{255, 255, 255};
}  // namespace

UserPicUi::UserPicUi() : BaseUi(uiPath("login", "UserPicUi")) {
    FLEET_HANDLERS(UserPicUi, HeroButtonClick);
}

void UserPicUi::init() {
    BaseUi::init();
    stopCCSAction();
}

void UserPicUi::setHeroInfo(int campNumber, int portrait, Callback callback) {
    country = campNumber;
    index = portrait;
    loadTextureForSprite(field<engine::Sprite>("HeroIcon"), NewPlayerArt::portrait(country, index));
    callBack = std::move(callback);
}

void UserPicUi::HeroButtonClick() {
    // Reports the portrait's place within its camp, not `heroIdx`.
    if (callBack) callBack(index);
}

void UserPicUi::setDisable(bool disable) {
    if (auto* icon = field("HeroIcon")) icon->setColor(disable ? kSideTint : kUntinted);
    // Despite the parameter's name, `disable` turns touch on: only a side portrait can be tapped.
    if (auto* button = field<engine::Button>("HeroButton")) button->setTouchEnabled(disable);
    if (disable)
        stopCCSAction();
    else
        playCCSAction(0, kFloatFrames, true, 1);
}

void UserPicUi::chooseThis() {
    auto* panel = field("rootPanel");
    if (!panel) return;
    // Needs `setHeroInfo` first, as `country` starts at 0 and the effect's layouts run from 1 to
    // 3.
    auto effect = BaseUi::make<UserPicEffectUi>(country);
    effect->setPosition(0, 0);
    panel->addChild(effect);
}
