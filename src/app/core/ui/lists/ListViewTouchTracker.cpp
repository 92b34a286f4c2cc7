/*
 * Tells a drag from a tap by comparing the list's content position with the one stored when the
 * touch began.
 */
#include "app/core/ui/lists/ListViewTouchTracker.h"

#include <cmath>

#include "app/core/ui/layout/ListViewTouchFlags.h"

void ListViewTouchTracker::began(const engine::ScrollView& view) {
    startPosition_ = view.innerContainerPosition();
    buttonGlobalDisable = false;
    listViewGlobalTouchBegin = true;
}

void ListViewTouchTracker::moved(const engine::ScrollView& view) const {
    // Once set, the flag holds until the touch ends, so dragging back to the start does not make
    // it a tap again; exactly 10 pixels is still a tap.
    if (buttonGlobalDisable) return;
    const engine::Vec2 now = view.innerContainerPosition();
    const double travel = view.direction() == engine::ScrollView::Direction::Horizontal
                              ? std::abs(now.x - startPosition_.x)
                              : std::abs(now.y - startPosition_.y);
    if (travel > kDragDistance) buttonGlobalDisable = true;
}

void ListViewTouchTracker::ended() {
    buttonGlobalDisable = false;
    listViewGlobalTouchBegin = false;
}
