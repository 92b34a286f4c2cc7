#pragma once
// The three skill tiles of the ship at one line-up position (or of the given ship while the position holds
// none); a tap on a tile opens the skill upgrade on that skill. The tiles follow the ship's skills every
// frame.

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class CampTankSkillUi : public BaseUi {
  public:
    static constexpr int kSkills = 3;

    CampTankSkillUi(std::string tankId, int positionIndex);

    // The ship whose skills show.
    std::optional<std::string> shownShip() const;
    void fastTick(double dt) override;

  protected:
    void bindUiEvent() override;

  private:
    void openSkill(int skillIndex);

    std::string tankId_;
    int positionIndex_;
};
