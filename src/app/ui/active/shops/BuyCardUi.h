#pragma once
// The card purchase page of the activity hub ("buycard"): the server counts the cards bought per kind; the
// page shows the counts of kinds 2 and 3 and the goals of the "buycard" configuration, "1" to n in number
// order, each claimable once its count is reached. Totals, window and countdown (blue to the end) are
// redrawn every frame; the list is built once, on the first frame with a configuration. A way to the store.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

class ListView;

class BuyCardUi : public BaseUi {
  public:
    static constexpr const char* kKey = "buycard";

    BuyCardUi();

    ListView* list() const { return list_.get(); }
    long long goalCount() const { return goalCount_; }
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void updateRewardUi();
    void chargeButtonClick();

    std::string pActiveKey_ = kKey;
    std::shared_ptr<ListView> list_;
    long long goalCount_ = 0;
    bool built_ = false;
};
