#pragma once
// One payout row of the growth-fund page: the player level of the step, its gems and the claim button.
// The button is dimmed once the plan is unbought, the step claimed or the level not reached, and is never
// switched back on: the page replaces its rows when it fills the list again. A claim's success calls the
// callback, with which the page fills its list again; the row itself pops nothing up.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class GrowthPlanCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(int number)>;

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    GrowthPlanCellUi(int number, Callback callback = {});

    int number() const { return number_; }
    // "g" and the number: the step's id in the plan and in the state's claims.
    std::string id() const { return "g" + std::to_string(number_); }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void GetButtonClick();

    int number_;
    Callback callback_;
};
