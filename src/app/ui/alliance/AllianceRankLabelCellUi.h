#pragma once
// One row of a boss's damage ranking: the place, and of the entry [name, damage, level] the name, the
// level and the damage, as they come; a missing value shows as the empty text.

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AllianceRankLabelCellUi : public BaseListViewCellUi {
  public:
    AllianceRankLabelCellUi(int place, nlohmann::json entry);

  protected:
    void bindLocalString() override;

  private:
    int place_;
    nlohmann::json entry_;
};
