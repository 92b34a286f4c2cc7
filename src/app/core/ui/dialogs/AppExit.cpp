/*
 * Holds one optional exit function, which a game-layer reset drops; with none installed, a request
 * to leave goes to the director.
 */
#include "app/core/ui/dialogs/AppExit.h"

#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"

namespace {
std::function<void()>& exitHandler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void setAppExitHandler(std::function<void()> handler) {
    exitHandler() = std::move(handler);
}

void requestAppExit() {
    // Runs a copy, so the handler may replace itself while it runs.
    if (auto handler = exitHandler())
        handler();
    else
        engine::Director::instance().end();
}

namespace {
const engine::ResetRegistry::Entry kReset{"AppExit", engine::ResetRegistry::Layer::Game,
                                          [] { setAppExitHandler({}); }};
}  // namespace
