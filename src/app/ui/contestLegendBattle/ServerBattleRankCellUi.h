#pragma once
// One row of a peak-war ranking: rank, camp icon, name and the score in the large-number form. The current
// and the last ranking keep these values at the same places, so the cell reads both alike; it takes the
// ranking shown (1 current, 2 last) as the dialog passes it.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ServerBattleRankCellUi : public BaseListViewCellUi {
  public:
    ServerBattleRankCellUi(nlohmann::json row, int showCurrentRank);

  protected:
    void bindLocalString() override;

  private:
    nlohmann::json row_;
};
