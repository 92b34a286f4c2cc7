#pragma once
// The boss-challenge page: the reward chests at thresholds of the player's boss challenges during the
// window, and the way to the world boss.

#include <string>

#include "app/ui/active/milestones/ThresholdPageUi.h"

class ChallengeBossUi : public ThresholdPageUi {
  public:
    ChallengeBossUi();
    void chargeButtonClick();

  protected:
    void bindLocalString() override;
    const nlohmann::json& thresholds() const override;
    engine::Size rowSize() const override;
    std::shared_ptr<BaseUi> makeRow(const std::string& key, RowCallback back) const override;
};
