#pragma once
// One threshold row of the accumulated recharge; its layout also sizes the rows of other activity
// pages. The row's state is applied again on the frames in which the total changes.

#include "app/ui/active/thresholds/GemThresholdCellUi.h"

class AccchargeCellUi : public GemThresholdCellUi {
  public:
    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    explicit AccchargeCellUi(std::string key, Callback callback = {});

  protected:
    void sendClaim(engine::ReplyCallback done) override;
};
