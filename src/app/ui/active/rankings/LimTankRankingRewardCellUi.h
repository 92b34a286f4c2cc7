#pragma once
// A rank-range reward row: the range ("limtankrankingnum" for one place, "limtankrankingnums" for more),
// the gift's items as icons in the four slots (a tap opens the item-detail box), and the first two of them
// named in the two reward lines (title, "x", count, in the reward's quality colour). Items past the fourth
// are not shown.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class LimTankRankingRewardCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kShownItems = 2;
    static constexpr int kSlots = 4;

    static std::string filePath();
    // The rank text of a range record.
    static std::string rankText(const nlohmann::json& record);

    explicit LimTankRankingRewardCellUi(nlohmann::json record);

  protected:
    void bindUiNode() override;

  private:
    nlohmann::json record_;
};
