#pragma once
// The growth-fund page of the activity hub (activity key "grow"): the fund bought once for gems by a
// player of a minimum VIP level, then a gem payout at each listed player level. The page shows the offer,
// the buy button (its price, or "bought" once the plan is bought, never back), the way to the recharge
// screen and the rows not claimed yet, built at once in step order. The list is filled when the page is
// built, when "buy" changes and after each claim. While the state is absent the page keeps what it shows
// and its buy button sends nothing.

#include <memory>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class GrowthPlanUi : public BaseUi {
  public:
    static constexpr const char* kKey = "grow";
    static constexpr int kVipFontSize = 30;

    GrowthPlanUi();

    // The step numbers listed, ascending ("g3" is 3).
    const std::vector<int>& numbers() const { return numbers_; }
    ListView* list() const { return list_.get(); }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void fillList();
    void showBought(bool bought);
    void BuyButtonClick();
    void GoToChargeButtonClick();

    std::vector<int> numbers_;
    std::shared_ptr<ListView> list_;
};
