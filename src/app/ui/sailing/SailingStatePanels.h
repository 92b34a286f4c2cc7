#pragma once
// The state panels that the list row and the detail of a sailing task share: the offered panel with the
// voyage's length, the under-way panel with its bar at the share passed and the time left, and the
// finished panel with its full bar. Exactly the panel of the state shows; an unusable task shows none.

#include <string>

#include "app/ui/sailing/SailingTask.h"

class BaseUi;

struct SailingStatePanels {
    const char* offered;
    const char* offeredTime;
    // The language key of the caption before the voyage's length.
    const char* offeredCaption;
    const char* working;
    const char* workingBar;
    const char* workingTime;
    const char* finished;
    const char* finishedBar;

    void draw(BaseUi& screen, const SailingTask& task, SailingTask::State state, long long now) const;
};
