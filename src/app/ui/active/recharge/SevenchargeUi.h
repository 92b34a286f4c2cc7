#pragma once
// The page of the seven-day recharge ("sevencharge"): one row a configured day, the special reward's
// ship with its own claim button, the window and the time left (red on the last day) and a description.
// The list is rebuilt whenever the number of claimed marks (`hadget` entries) changes, and on the first
// frame the configuration exists.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class SevenchargeUi : public BaseUi {
  public:
    static constexpr const char* kKey = "sevencharge";
    static constexpr const char* kSpecial = "spc";

    SevenchargeUi();

    void fastTick(double dt) override;
    const std::vector<std::string>& dayKeys() const { return pSortLvRewardData_; }
    ListView* dayList() const { return pLevelListView_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void updateRewardUi();
    void onTouchBack(const std::string& key);
    void chargeButtonClick();
    void getPaperButtonClick();

    std::vector<std::string> pSortLvRewardData_;
    std::shared_ptr<ListView> pLevelListView_;
};
