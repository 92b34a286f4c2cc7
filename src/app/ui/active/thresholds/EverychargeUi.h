#pragma once
// The daily recharge page of the activity hub: a recharge total paid at each threshold of its rows
// (activity key "everycharge"), with the hint on how the total counts, the countdown red on the last
// day and the way to the recharge screen. The layout parks the hint beyond the page's left edge, where a
// hint longer than the designed one reaches into the page cut off; the page sets it on the free line
// between the description and the recharge total, up to the recharge button.

#include "app/ui/active/thresholds/GemThresholdUi.h"

class EverychargeUi : public GemThresholdUi {
  public:
    static constexpr const char* kKey = "everycharge";

    EverychargeUi();

  protected:
    void bindLocalString() override;
    std::shared_ptr<BaseUi> makeRow(const std::string& key) override;
};
