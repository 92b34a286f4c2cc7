/*
 * Registers the wide strip, which passes its own layout to MainUiFeelingChatUi.
 */
#include "app/ui/mainUiFeeling/MainUiFeelingChatUiB.h"

REGISTER_CLASS(BaseUi, MainUiFeelingChatUiB);

MainUiFeelingChatUiB::MainUiFeelingChatUiB()
    : MainUiFeelingChatUi(uiPath("mainUiFeeling", "MainUiFeelingChatUiB")) {}
