#pragma once
// One rank band of the world boss's rank rewards (640 × 220): its title and one item cell per reward of its
// gift, in the gift's order.

#include <string>

#include "app/config/gameConfig/worldRewardCfg.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"

class WorldNpcRewardCellUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kPath = "ccs/ui/worldNpc/WorldNpcRewardCellUi.json";
    static constexpr double kItemSlot = 130;

    explicit WorldNpcRewardCellUi(worldRewardCfg::Band band);

    // "limtankrankingnum" for a band of one rank, "limtankrankingnums" for a range, "rankEndFont" past 9999.
    static std::string title(const worldRewardCfg::Band& band);

  protected:
    void bindUiNode() override;

  private:
    worldRewardCfg::Band band_;
};
