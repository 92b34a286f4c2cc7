#pragma once
// The count of uses of the main screen's numbered entries, for the usage statistics (`getMainUiTouch` of
// Misc, by the entry's decimal text), whatever the login's statistics switch says. The numbers:
// 4 the fleet camp, 7 storage, 8 the expedition hub, 9 the command centre, 10 the arena (when its rival
// list is asked for), 11 the alliance, 12 ship parts, 18 the chat window, 19 the award centre, 20 the
// next-day gift.
//
// Callers run it on the tap path beside opening the entry's screen: it returns at once and changes
// nothing but the count. A number below 1 names no entry and counts nothing.

void mainUiClickCount(int entry);
