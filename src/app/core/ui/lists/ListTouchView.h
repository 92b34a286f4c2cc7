#pragma once
// The touch handling that the game's list views share, over whichever toolkit view they extend: every
// touch goes to the toolkit view first, then through the list touch rule (ListViewTouchTracker), and the
// tap flag `listViewGlobalTouchBegin` starts clear whenever the view enters or leaves the scene.

#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListViewTouchTracker.h"
#include "engine/ui/Touch.h"

template <class View>
class ListTouchView : public View {
  public:
    void onEnter() override {
        View::onEnter();
        listViewGlobalTouchBegin = false;
    }
    void onExit() override {
        listViewGlobalTouchBegin = false;
        View::onExit();
    }

  protected:
    bool onTouchBegan(const engine::Touch& touch) override {
        if (!View::onTouchBegan(touch)) return false;
        touches_.began(*this);
        return true;
    }
    void onTouchMoved(const engine::Touch& touch) override {
        View::onTouchMoved(touch);
        touches_.moved(*this);
    }
    void onTouchEnded(const engine::Touch& touch) override {
        View::onTouchEnded(touch);
        ListViewTouchTracker::ended();
    }
    void onTouchCancelled(const engine::Touch& touch) override {
        View::onTouchCancelled(touch);
        ListViewTouchTracker::ended();
    }

  private:
    ListViewTouchTracker touches_;
};
