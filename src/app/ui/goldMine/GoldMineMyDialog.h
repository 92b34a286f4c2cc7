#pragma once
// The player's own mine: its level, output per hour, the gold stored against the capacity, the gold a take
// brings and the time to the next take; the take and the upgrade with ore, the current level beside the
// next. It keeps no state: every figure comes from the gold-mine record, the ore table, the ore held and
// the server clock as it is drawn. A level without an ore row shows as the top level with no output.

#include "app/core/ui/dialogs/BaseDialog.h"

class GoldMinePitBigUi;

class GoldMineMyDialog : public BaseDialog {
  public:
    static constexpr const char* kMax = "Max";

    GoldMineMyDialog();

    void bindLocalString() override;
    void fastTick(double dt) override;
    void GetButtonClick();
    void UpButtonClick();

    GoldMinePitBigUi* pitView() const;

  protected:
    void init() override;

  private:
    void showWait(long long rest);
};
