#pragma once
// The wide chat strip, sized for the second top bar's chat panel: the chat strip's behaviour on a wider
// plate, of which only the lower plate shows.

#include "app/ui/mainUiFeeling/MainUiFeelingChatUi.h"

class MainUiFeelingChatUiB : public MainUiFeelingChatUi {
  public:
    MainUiFeelingChatUiB();
};
