#pragma once
// One further place of the contest's alliance ranking: the alliance's still badge, server, name, leader and
// member count; "no opponent" for an empty place (no entry, or zone id 0).

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AllianceContestRankCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kBadgeScale = 0.5;
    static constexpr double kCountGap = 20;

    explicit AllianceContestRankCellUi(nlohmann::json entry = nullptr);

    // Stores the entry and draws the cell again.
    void setData(nlohmann::json entry);

  protected:
    void bindUiNode() override { draw(); }

  private:
    void draw();

    nlohmann::json entry_;
};
