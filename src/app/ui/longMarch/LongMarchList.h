#pragma once
// What the expedition list screens share: the oil line and the list that stops scrolling while an
// optional tutorial guide is pending.

#include <string>

namespace engine {
class ScrollView;
}

namespace longMarchList {

// Current oil, "/", and the oil cap.
std::string oilLine();
// An optional guide is pending: the tutorial's lead data is not 100.
bool guidePending();
// While a guide is pending the list takes no touch and the shared list-touch flag is set; returns whether
// one is.
bool lockForGuide(engine::ScrollView& list);
// The list scrolls again and the flag is cleared.
void unlock(engine::ScrollView& list);
// Each frame: locked while a guide is pending, unlocked once it has ended.
void followGuide(engine::ScrollView& list);

}  // namespace longMarchList
