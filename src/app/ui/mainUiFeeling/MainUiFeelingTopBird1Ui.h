#pragma once
// The large bird that crosses the harbour main screen over its button bar once in every 7.2 s. It only plays
// its layout's timeline, from the moment it is built and for as long as it lives, and takes no touches.

#include "app/core/ui/BaseUi.h"

class MainUiFeelingTopBird1Ui : public BaseUi {
  public:
    MainUiFeelingTopBird1Ui();
};
