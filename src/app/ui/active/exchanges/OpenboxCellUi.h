#pragma once
// One reward row of the chest-opening page: the first reward as an icon that names itself beside it in its
// quality colour (a tap opens the item-detail box), the points it asks and the exchange button.

#include "app/ui/active/exchanges/PointsExchangeCellUi.h"

class OpenboxCellUi : public PointsExchangeCellUi {
  public:
    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    OpenboxCellUi(std::string key, Callback callback = {});

  protected:
    void showReward() override;
    void sendClaim(engine::ReplyCallback done) override;
};
