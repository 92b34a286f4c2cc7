#pragma once
// The flock of small birds that crosses the harbour main screen over the sea and under the button bar, 4 s
// into every 7.2 s. It only plays its layout's timeline, from the moment it is built and for as long as it
// lives, and takes no touches.

#include "app/core/ui/BaseUi.h"

class MainUiFeelingTopBird2Ui : public BaseUi {
  public:
    MainUiFeelingTopBird2Ui();
};
