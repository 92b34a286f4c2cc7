#pragma once
// One threshold row of the accumulated spending; its state is applied again every frame.

#include "app/ui/active/thresholds/GemThresholdCellUi.h"

class AccspendCellUi : public GemThresholdCellUi {
  public:
    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    explicit AccspendCellUi(std::string key, Callback callback = {});

  protected:
    void sendClaim(engine::ReplyCallback done) override;
};
