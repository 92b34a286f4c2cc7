/*
 * Shows the panel of one task state on a screen and fills its label or bar. The struct supplies
 * the field names, so screens with different layouts share this drawing, and a field the screen
 * lacks is passed over. Nothing is remembered between calls: the state and the time come from the
 * caller.
 */
#include "app/ui/sailing/SailingStatePanels.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/BaseUi.h"
#include "engine/ui/ProgressTimer.h"

namespace {

void setPercent(BaseUi& screen, const char* bar, double percent) {
    auto* node = screen.field<engine::ProgressTimer>(bar);
    // Callers may draw on every tick, so an unchanged share leaves the bar untouched.
    if (node && node->percentage() != percent) node->setPercentage(percent);
}

}  // namespace

void SailingStatePanels::draw(BaseUi& screen, const SailingTask& task, SailingTask::State state,
                              long long now) const {
    using State = SailingTask::State;
    const bool finishedShown = state == State::Finished || state == State::Claimed;
    if (auto* node = screen.field(offered)) node->setVisible(state == State::Offered);
    if (auto* node = screen.field(working)) node->setVisible(state == State::UnderWay);
    if (auto* node = screen.field(finished)) node->setVisible(finishedShown);
    switch (state) {
        case State::Offered:
            sailing::showText(screen, offeredTime,
                              getlocal(offeredCaption) + formatSecond(static_cast<double>(task.duration())));
            break;
        case State::UnderWay:
            setPercent(screen, workingBar, task.percentPassed(now));
            sailing::showText(screen, workingTime, formatSecond(static_cast<double>(task.secondsLeft(now))));
            break;
        case State::Finished:
        case State::Claimed:
            setPercent(screen, finishedBar, 100);
            break;
        // The visibility calls above have already hidden all three panels, so nothing is left to
        // fill.
        case State::Unusable:
            break;
    }
}
