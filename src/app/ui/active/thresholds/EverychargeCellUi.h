#pragma once
// One threshold row of the daily recharge; its layout also sizes the training page's list. Its state is
// applied again every frame, enabling only a button that is disabled at that moment.

#include "app/ui/active/thresholds/GemThresholdCellUi.h"

class EverychargeCellUi : public GemThresholdCellUi {
  public:
    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    explicit EverychargeCellUi(std::string key, Callback callback = {});

  protected:
    void sendClaim(engine::ReplyCallback done) override;
};
