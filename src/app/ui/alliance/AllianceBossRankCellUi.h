#pragma once
// A row of a boss's damage ranking in the short form: the place, the member's name and the damage in the
// large-number form. No screen lists it yet.

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AllianceBossRankCellUi : public BaseListViewCellUi {
  public:
    AllianceBossRankCellUi(int place, nlohmann::json entry);

  protected:
    void bindLocalString() override;

  private:
    int place_;
    nlohmann::json entry_;
};
