#pragma once
// How the app ends when the player confirms leaving it: the desktop program installs its own way out;
// without one, the director ends the running scene.

#include <functional>

void setAppExitHandler(std::function<void()> handler);
void requestAppExit();
