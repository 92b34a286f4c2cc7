#pragma once
// The reward centre's first tab: the system rewards, one row each, with the collect button of each row and
// collect-all below. Every frame it compares the record count with the one it last listed and lists the
// records again only when that changed; rows are built as they scroll into view and released when they
// leave it. The first list with records jumps to the opening percentage, once. A collect sends
// "user.getsystemreward" and, on success, only toasts and plays a sound: the rows follow the model.

#include <memory>
#include <optional>
#include <string>

#include "app/ui/awardCenter/AwardCenterTabView.h"

class ListView;

class AwardCenterUi : public AwardCenterTabView {
  public:
    explicit AwardCenterUi(std::optional<double> percent = std::nullopt);

    void fastTick(double dt) override;
    // Collects the record at `keyId`.
    void seeRewardButtonClick(long long keyId);
    void rewardAllButtonClick();

    long long shownCount() const { return shownCount_; }
    double percent() const { return percent_; }
    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void updateShowView();
    void collect(const nlohmann::json& sysId);

    double percent_;
    long long shownCount_ = -1;
    std::shared_ptr<ListView> listView_;
};
