#pragma once
// The medal upgrade: the medal's attribute panel, the three quality boxes (all ticked at first) and a grid
// of the medals that can feed it: the model's feed list (unworn medals of quality 3 and lower, lowest
// first), kept to the ticked qualities, without the medal itself. A tap chooses or drops a feed medal; the
// panel previews the chosen medals' worth, the levels it reaches (capped by the player's level) and the
// bonus it adds. The button sends the chosen medals; an experience medal cannot be upgraded.

#include <set>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/medal/MedalIconGrid.h"

class MedalUpgradeDialog : public BaseDialog {
  public:
    struct Gain {
        double experience = 0;
        // The level the medal reaches, capped by the player's level, and the experience then stored.
        long long level = 0;
        double left = 0;
    };

    explicit MedalUpgradeDialog(std::string medalId);

    // The feed medals shown, in order.
    std::vector<std::string> feedList() const;
    const MedalIconGrid& grid() const { return grid_; }
    // The chosen feed medals in grid order.
    std::vector<std::string> chosenIds() const;
    void toggle(const std::string& medalId);
    // What feeding `feed` to the medal gives.
    Gain gainOf(const std::vector<std::string>& feed) const;

    void upgradeButtonClick();

    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void fill();
    void drawPreview();

    std::string medalId_;
    MedalIconGrid grid_;
    std::set<std::string> chosen_;
    unsigned shownGeneration_ = 0;
};
