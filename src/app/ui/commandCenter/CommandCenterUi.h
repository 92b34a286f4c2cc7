#pragma once
// The command centre's supply panel: the gold per supply and its three parts (base gold of the level, VIP
// bonus, rank bonus), the base supplies held with the countdown to the next, the VIP supplies left with
// the next price, and the two supply buttons. It keeps no state: every figure is drawn afresh each frame
// from the supply record, the player and the rank. It is shown alone under the shop frame (whose gold
// control, which would open this panel, does nothing here) or as the first tab of the command-centre
// dialog; its close there closes the dialog that hosts it. The mall sheet of the gold animation is held
// while the panel lives.

#include <optional>
#include <string>

#include "app/config/SheetHold.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class CommonShopDialog;

class CommandCenterUi : public BaseDialog {
  public:
    static constexpr int kAnimationFrames = 13;
    static constexpr double kAnimationFrameSeconds = 1.0 / 15;
    static constexpr double kAnimationScale = 1.5;
    // The column a gold animation plays on.
    static constexpr int kBaseColumn = 0;
    static constexpr int kVipColumn = 1;

    CommandCenterUi();

    CommonShopDialog* frame() const;

    void fastTick(double dt) override;
    double tickBaseSupply();
    double tickVipSupply();
    double tickMilitarySupply();

    void baseSupplyButtonClick();
    void vipSupplyButtonClick();
    void setGoldAnimation(int kind);
    void close() override;
    void onEnter() override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    // The dialog whose tab the panel is; none when shown alone.
    BaseDialog* host() const;
    void sendSupply(int supplyType);
    void setButtonOn(const char* name, bool on);

    SheetHold mallSheet_;
};
