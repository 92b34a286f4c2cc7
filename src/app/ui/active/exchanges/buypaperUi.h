#pragma once
// The blueprint-purchase page of the activity hub (activity key "buypaper"): points earned by buying
// blueprints, exchanged for the rows' rewards while they reach each row's points; the way to the store.

#include "app/ui/active/exchanges/PointsExchangeUi.h"

class buypaperUi : public PointsExchangeUi {
  public:
    static constexpr const char* kKey = "buypaper";

    buypaperUi();

  protected:
    std::shared_ptr<BaseUi> makeRow(const std::string& key) override;
};
