#pragma once
// One system reward of the reward centre's first tab: its title, description and age, its rewards as a
// strip of icons (a tap opens the item's details) and the collect button, which runs the callback that the
// tab hands in. The row reads its record (position `keyId` of the list) once, when it is built; a record
// that is gone by then leaves the row unfilled, and the rebuild that the changed count brings replaces it.
//
// The recharge cells build on this row's base, `BaseListViewCellUi`, and not on this class.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/ui/awardCenter/AwardAge.h"

class ListView;

class AwardCenterCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void()>;
    static constexpr double kIconGap = 10;
    // A strip of this many rewards or fewer stands still.
    static constexpr std::size_t kFixedIcons = 3;

    AwardCenterCellUi(long long keyId, Callback callback);

    // The record's own title, else the type's standard title.
    static std::string titleOf(const nlohmann::json& record);
    // The record's own description, else the type's standard description with the type value put in.
    static std::string descriptionOf(const nlohmann::json& record);
    static awardAge::LeftTime getLeftTime(long long seconds) { return awardAge::getLeftTime(seconds); }

    void seeRewardButtonClick();
    void onItemClick(const RewardRecord& record);

    long long keyId() const { return keyId_; }
    const nlohmann::json& awardData() const { return awardData_; }
    ListView* rewardList() const { return listView_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initInfo();
    void loadListView();

    long long keyId_;
    Callback callback_;
    nlohmann::json awardData_;
    std::shared_ptr<ListView> listView_;
};
