#pragma once
// The tile of one of a ship's three skills: the skill's icon on its quality background, a level badge at
// the icon's lower left and the name under it in the quality's colour; the whole tile is one tap target.
// The screen that nests it gives it the skill to show and what a tap does, and the tile redraws itself
// every frame, so a new skill shows within a frame. Without a skill it shows no name and no badge, and
// its icon keeps the last picture it showed.

#include <functional>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class CampTankSkillCellUi : public BaseUi {
  public:
    CampTankSkillCellUi();

    // A `skillCfg` id, or none.
    void setSkillId(std::optional<std::string> skillId) { skillId_ = std::move(skillId); }
    const std::optional<std::string>& skillId() const { return skillId_; }
    // Runs on a tap of the tile.
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

    void fastTick(double dt) override;

  private:
    void mainButtonClick();

    std::optional<std::string> skillId_;
    std::function<void()> callback_;
};
