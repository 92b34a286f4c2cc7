#pragma once
// One reward row of the blueprint-purchase page, also listed by the legacy blueprint-purchase dialog: the
// first reward's cell without its names (a tap opens the item-detail box), the reward's title in its
// quality colour, the points it asks and the claim button.

#include "app/ui/active/exchanges/PointsExchangeCellUi.h"

class buypaperCellUi : public PointsExchangeCellUi {
  public:
    // Where the reward cell stands in `rewardPanel`.
    static constexpr engine::Vec2 kRewardAt{0, -30};

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    buypaperCellUi(std::string key, Callback callback = {});

  protected:
    void showReward() override;
    void sendClaim(engine::ReplyCallback done) override;
};
