#pragma once
// One alliance of the bet ranking: its place (a mark for places 1 to 3, a number from 4), badge, server,
// name and the bets it has drawn.

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AllianceContestBetCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kBadgeScale = 0.95;
    static constexpr double kNameGap = 10;

    // A place that is not a number counts as 1.
    AllianceContestBetCellUi(nlohmann::json place, nlohmann::json entry);

  protected:
    void bindUiNode() override;

  private:
    long long place_;
    nlohmann::json entry_;
};
