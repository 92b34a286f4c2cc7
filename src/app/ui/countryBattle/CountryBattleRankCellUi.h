#pragma once
// One row of the camp battle's ranking: rank, name, level and the score in the large-number form, from a
// row [rank, name, score, own flag, level].

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class CountryBattleRankCellUi : public BaseListViewCellUi {
  public:
    explicit CountryBattleRankCellUi(nlohmann::json row);

  protected:
    void bindLocalString() override;

  private:
    nlohmann::json row_;
};
