#pragma once
// The harbour main screen's drifting clouds, over the sky and under the sea: thirteen groups in three bands,
// moving leftwards at the speeds of a 300-second cycle. It only plays its layout's timeline, from the moment
// it is built and for as long as it lives, and takes no touches.

#include "app/core/ui/BaseUi.h"

class MainUiFeelingTopCloudUi : public BaseUi {
  public:
    MainUiFeelingTopCloudUi();
};
