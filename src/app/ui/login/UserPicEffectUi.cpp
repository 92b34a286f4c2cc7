/*
 * Plays one camp's effect timeline a single time as soon as the widget is initialised.
 */
#include "app/ui/login/UserPicEffectUi.h"
#include "app/dev/DevOpener.h"

#include <string>

REGISTER_CLASS(BaseUi, UserPicEffectUi, int);
static const DevOpener devOpener{"UserPicEffectUi",
                                 {.arguments = {{"country", DevOpener::Kind::Number}}, .sample = "1"}};

// The number selects the layout file: 2 loads "UserPicEffectUi2".
UserPicEffectUi::UserPicEffectUi(int country)
    : BaseUi(uiPath("login", "UserPicEffectUi" + std::to_string(country))) {}

void UserPicEffectUi::init() {
    BaseUi::init();
    stopCCSAction();
    playCCSAction(0, kPlayToFrame, false, 1);
}
