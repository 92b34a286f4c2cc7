#pragma once
// The chest-opening page of the activity hub (activity key "openbox"): points earned by opening chests,
// exchanged for the rows' rewards while they reach each row's price; the way to the store.

#include "app/ui/active/exchanges/PointsExchangeUi.h"

class OpenboxUi : public PointsExchangeUi {
  public:
    static constexpr const char* kKey = "openbox";

    OpenboxUi();

  protected:
    std::shared_ptr<BaseUi> makeRow(const std::string& key) override;
};
