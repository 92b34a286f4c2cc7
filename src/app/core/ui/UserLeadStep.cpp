#include "app/core/ui/UserLeadStep.h"

namespace {
std::function<void()>& handler() {
    static std::function<void()> step;
    return step;
}
}  // namespace

void setNextUserLead() {
    if (auto step = handler()) step();
}

void setNextUserLeadHandler(std::function<void()> step) {
    handler() = std::move(step);
}
