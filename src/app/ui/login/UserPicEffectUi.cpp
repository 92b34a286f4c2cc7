#include "app/ui/login/UserPicEffectUi.h"

#include <string>

REGISTER_CLASS(BaseUi, UserPicEffectUi, int);

UserPicEffectUi::UserPicEffectUi(int country)
    : BaseUi(uiPath("login", "UserPicEffectUi" + std::to_string(country))) {}

void UserPicEffectUi::init() {
    BaseUi::init();
    stopCCSAction();
    playCCSAction(0, kPlayToFrame, false, 1);
}
