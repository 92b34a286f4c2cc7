#pragma once
// The purchase dialog in four show types: 1, a note that gems are short with a way to the recharge
// screen; 2, the buy-count stepper of `CommonBuyTimesDialog`; 3, three item purchase rows; 4, two
// ship-building rows. The rows are the store's purchase cells (`ShopNewCellUi`, made by name with their
// kind, row and the caller's record), each buying for itself. Its window stands on a full-screen panel, so
// the dialog closes only through its buttons.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/commonDialog/BuyTimesStepper.h"

class ListView;

class CommonNewDialog : public BaseDialog {
  public:
    using Callback = std::function<void(BaseDialog& dialog, long long count)>;

    // `params`: the buy parameters for type 2, a record handed on to the rows for type 3, the spy type
    // for type 4. `callback` serves type 2.
    CommonNewDialog(int showType, nlohmann::json params = nullptr, Callback callback = {});
    ~CommonNewDialog() override;

    int showType() const { return showType_; }
    BuyTimesStepper* stepper() { return stepper_.get(); }
    ListView* listView() const { return listView_; }

  protected:
    void init() override;

  private:
    void showNote();
    void showStepper();
    void showRows(int kind, int rows, const char* titleKey);
    void redButtonClick();
    void blueButtonClick();

    int showType_;
    nlohmann::json params_;
    Callback callback_;
    std::unique_ptr<BuyTimesStepper> stepper_;
    ListView* listView_ = nullptr;
};
