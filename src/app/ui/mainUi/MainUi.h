#pragma once
// The standard main screen, the main scene's root in the editions without the harbour view: a backdrop
// under the top button bar (field `mainUiFeelingTopBtnUi`, which the tutorial reads in every edition),
// the strip of buildings standing on the bar's bottom feature bar, the chat strip above the strip, the
// column of timed shortcuts under the player header and the glow over the bar's campaign entry.
//
// The strip takes the band above the bottom feature bar that the bar gives its chat slot, task guide and
// change-ship button in the harbour view: here the bar's lower-left band is hidden (the screen's own chat
// strip stands in for its chat slot), and so is its harbour backdrop (the flagship the change-ship button
// goes with, and the light rays); the regions beside the band are raised, so that no control of the bar
// lies over a building or a panel of this screen and none of these over a control of the bar.

#include "app/core/ui/BaseUi.h"

class MainUi : public BaseUi {
  public:
    MainUi();

    // How far the bar's function toggle rises: the strip's height above the bottom feature bar.
    static constexpr double kToggleRise = 197;
    // How far the bar's battle entry panel rises: its lowest buttons clear the chat strip.
    static constexpr double kBattlePanelRise = 105;

  protected:
    void init() override;
};
