#pragma once
// The touch rule that the list views share for the two process-wide touch flags: a touch that begins on a
// list sets `listViewGlobalTouchBegin` and clears `buttonGlobalDisable`; once the list's content has moved
// more than 10 pixels along the list's direction since then, `buttonGlobalDisable` is set, so the release
// is no tap; the end of the touch clears both. The list hears its touch end after the buttons inside it,
// so a release after a drag still finds `buttonGlobalDisable` set.

#include "engine/ui/ScrollView.h"

class ListViewTouchTracker {
  public:
    static constexpr double kDragDistance = 10;

    void began(const engine::ScrollView& view);
    void moved(const engine::ScrollView& view) const;
    static void ended();

  private:
    engine::Vec2 startPosition_;
};
