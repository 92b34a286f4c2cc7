#pragma once
// The daily recharge page of the activity hub: a recharge total paid at each threshold of its rows
// (activity key "everycharge"), with the hint on how the total counts, the countdown red on the last
// day and the way to the recharge screen.

#include "app/ui/active/GemThresholdUi.h"

class EverychargeUi : public GemThresholdUi {
  public:
    static constexpr const char* kKey = "everycharge";

    EverychargeUi();

  protected:
    std::shared_ptr<BaseUi> makeRow(const std::string& key) override;
};
