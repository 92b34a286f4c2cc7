#pragma once
// One winner of the hall of glory: the contest, the server and the name, with the small portrait.

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ArenaPeakHallOfGloryCellUi : public BaseListViewCellUi {
  public:
    explicit ArenaPeakHallOfGloryCellUi(nlohmann::json entry);

  protected:
    void bindUiNode() override;

  private:
    nlohmann::json entry_;
};
