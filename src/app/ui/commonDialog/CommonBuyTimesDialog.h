#pragma once
// The buy-count dialog in a framed window: a description, the stepper and its total, cancel and confirm.
// Confirm hands the dialog and the count to the caller, who sends the purchase and closes the dialog once
// the server agrees; confirming a count of 0 only closes it. It sends nothing itself.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/commonDialog/BuyTimesStepper.h"

class CommonBuyTimesDialog : public BaseDialog {
  public:
    using Callback = std::function<void(BaseDialog& dialog, long long count)>;

    CommonBuyTimesDialog(nlohmann::json params, Callback callback = {});
    ~CommonBuyTimesDialog() override;

    BuyTimesStepper& stepper() { return *stepper_; }

  protected:
    void init() override;

  private:
    void okButtonClick();

    nlohmann::json params_;
    Callback callback_;
    std::unique_ptr<BuyTimesStepper> stepper_;
};

// The four step buttons' handlers of a stepper dialog.
void bindStepButtons(BaseUi& dialog, const std::function<BuyTimesStepper&()>& stepper);
