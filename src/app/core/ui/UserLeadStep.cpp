/*
 * Keeps one replaceable step function in a function-local static, which a game-layer reset
 * empties.
 */
#include "app/core/ui/UserLeadStep.h"

#include "engine/core/ResetRegistry.h"

namespace {
std::function<void()>& handler() {
    static std::function<void()> step;
    return step;
}

const engine::ResetRegistry::Entry kReset{"UserLeadStep", engine::ResetRegistry::Layer::Game,
                                          [] { handler() = nullptr; }};
}  // namespace

void setNextUserLead() {
    // Runs a copy, so a step may replace or remove the handler while it runs.
    if (auto step = handler()) step();
}

void setNextUserLeadHandler(std::function<void()> step) {
    handler() = std::move(step);
}
