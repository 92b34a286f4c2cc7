#pragma once
// One day of the new seven-day recharge: the seven-day recharge's row over its own layout, claiming the
// day with "limactive.getnewsevencharge" (`spc` 0).

#include "app/ui/active/recharge/SevenchargeCellUi.h"

class SevenchargeNewCellUi : public SevenchargeCellUi {
  public:
    SevenchargeNewCellUi(std::string key, Callback callback = {});

  protected:
    void sendClaim(engine::ReplyCallback done) override;
};
