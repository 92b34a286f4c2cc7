#pragma once
// One place of the portrait carousel of character creation: a camp's full-figure portrait that takes taps
// while it stands at the side, floats gently up and down while it stands in front, and plays the camp's
// selection effect over itself when the player confirms it. Its holder panel in the portrait dialog is what
// the carousel moves; the widget itself only floats.
//
// Made still (the float paused) with `heroIdx` 1; it shows the default portrait until `setHeroInfo`.

#include <functional>

#include "app/core/ui/BaseUi.h"

class UserPicUi : public BaseUi {
  public:
    using Callback = std::function<void(int index)>;
    static constexpr int kFloatFrames = 185;

    UserPicUi();

    // Shows portrait `index` (1 to 4) of camp `country` (1 to 3); a tap in the side state calls `callback`
    // with `index`.
    void setHeroInfo(int country, int index, Callback callback);
    // The tap handler of `HeroButton`: `callBack` with `index`, or nothing without a callback.
    void HeroButtonClick();
    // The host's number for this widget, from which it works out the portrait it sends.
    void setHeroIndex(int number) { heroIdx = number; }
    // True: the side state (grey, takes taps, the float paused where it stands); false: the front state
    // (untinted, no taps, the float restarted from its first frame, looping).
    void setDisable(bool disable);
    // Lays one more selection effect of `country` over the portrait.
    void chooseThis();

    int country = 0;
    int index = 0;
    int heroIdx = 1;
    Callback callBack;

  protected:
    void init() override;
};
