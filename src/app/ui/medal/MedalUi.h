#pragma once
// The medal tab of the inventory: every medal held, in the model's order, in medal mode, and the get-more
// row at the end.

#include "app/core/ui/BaseUi.h"
#include "app/ui/medal/MedalRows.h"

class MedalUi : public BaseUi {
  public:
    MedalUi();

    const MedalRows& rows() const { return rows_; }
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    MedalRows rows_;
};
