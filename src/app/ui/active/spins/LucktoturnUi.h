#pragma once
// The lucky turntable page of the activity hub: three prize slots, a free or ordinary spin on the left, a
// luxury spin on the right, each with its points figure, the player's points, the activity's dates and time
// left, and the ways to the turntable's reward lists and its ranking. The server spins; a successful spin
// shows its prizes in the slots and opens the result dialog, and later spins (made there) reach the slots
// through the state's `lastGet`. Without a state the per-frame steps that read it are skipped and the left
// button takes the ordinary spin's way.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"

class LucktoturnUi : public BaseUi {
  public:
    static constexpr double kDesignHeight = 960;

    LucktoturnUi();

    // Fills the three slots: the empty text with placeholders, a spin reply's record with its prizes,
    // anything else with the pieces of `lastGet` (luckyturn::slotRewards).
    void addLuckyturnReward(const nlohmann::json& rewards);

    void fastTick(double dt) override;
    void freeButtonClick();
    void diamondButtonClick();
    void rewardInfoButtonClick();
    void rankingListButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void spin(bool luxury);
};
