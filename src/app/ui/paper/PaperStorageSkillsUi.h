#pragma once
// The three skills of one storage ship, slot 1 on the left; a tap on a skill opens the ship's skill
// dialog for that slot. The cells follow the ship's skills every frame.

#include <string>

#include "app/core/ui/BaseUi.h"

class PaperStorageSkillsUi : public BaseUi {
  public:
    PaperStorageSkillsUi();

    void setTankInstanceId(const std::string& tankInstanceId);
    const std::string& tankInstanceId() const { return tankInstanceId_; }

    void fastTick(double dt) override;

  private:
    std::string tankInstanceId_;
};
