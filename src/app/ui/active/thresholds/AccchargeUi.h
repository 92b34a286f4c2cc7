#pragma once
// The accumulated recharge page of the activity hub: the gems recharged during the activity, paid at
// each threshold of its rows (activity key "acccharge"), with the way to the recharge screen.

#include "app/ui/active/thresholds/GemThresholdUi.h"

class AccchargeUi : public GemThresholdUi {
  public:
    static constexpr const char* kKey = "acccharge";

    AccchargeUi();

  protected:
    std::shared_ptr<BaseUi> makeRow(const std::string& key) override;
};
