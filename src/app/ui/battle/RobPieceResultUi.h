#pragma once
// The older robbing result panel, for the 824 x 716 result frame with a name plate for each side: whether
// the piece was robbed, the robbed reward's name in its quality colour, and the invitation to collect. No
// result dialog shows it. A creator makes it and then hands it the fight through `init`; without that it
// reads as a fight in which nothing was robbed. Its three boxes have no handlers.

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class RobPieceResultUi : public BaseUi {
  public:
    RobPieceResultUi();

    // Stores the robbed flag and, when a reward string is given, the name and quality of its first item.
    void init(bool isWin, const std::optional<std::string>& reward = std::nullopt);
    void tick(double dt) override;

    bool isWin() const { return isWin_; }
    const std::string& reward() const { return reward_; }
    int quality() const { return quality_; }

  private:
    bool isWin_ = false;
    std::string reward_;
    int quality_ = 1;
};
