#pragma once
// One reward row of the war-point ranking: "0" is the special reward, 1 to n the rank brackets. The title
// follows the bracket in the configuration every frame (a bracket that is gone leaves the last title);
// the reward strip is built once.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class FightingRankingCellUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kSpecialRow = "0";
    static constexpr double kRewardSlotWidth = 120;
    static constexpr double kRewardSlotHeight = 130;

    explicit FightingRankingCellUi(std::string ranking);

    const std::string& ranking() const { return ranking_; }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override {}

  private:
    void loadReward();

    std::string ranking_;
};
