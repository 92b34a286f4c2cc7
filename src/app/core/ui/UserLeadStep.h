#pragma once
// The dialogs' and tabs' hand-over to the tutorial: `setNextUserLead` moves the tutorial on when its
// current step waits for the action just done (a dialog closed, a tab switched). The tutorial installs
// its step function when it exists; until then the call does nothing.

#include <functional>

void setNextUserLead();
// nullptr removes the step function.
void setNextUserLeadHandler(std::function<void()> handler);
