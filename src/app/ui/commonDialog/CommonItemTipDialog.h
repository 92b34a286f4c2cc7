#pragma once
// The small undimmed tip box that explains one thing the player taps: in show type 0 a reward (picture in
// its frame, name, amount or main attribute, description and an optional VIP condition), in show types 1
// and 2 one of the two country-battle victory buffs with its value and a live countdown of the time it
// has left. A tap inside the box keeps it; a touch that ends outside it closes it. The dim of the dialog
// beneath stays.

#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CommonItemCell;

class CommonItemTipDialog : public BaseDialog {
  public:
    static constexpr double kBuffIconScale = 0.8;
    static constexpr double kBuffDescDrop = 5;

    CommonItemTipDialog(std::string tipReward = {}, std::optional<int> vip = std::nullopt,
                        std::optional<int> ShowType = std::nullopt);

    int showType() const { return ShowType_; }
    CommonItemCell* itemCell() const { return cell_; }

    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    void initItem();
    void initReward();
    void initBuff();
    const nlohmann::json& buff() const;
    double secondsLeft() const;

    std::string tipReward_;
    int vip_;
    int ShowType_;
    CommonItemCell* cell_ = nullptr;
};
