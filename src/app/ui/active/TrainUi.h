#pragma once
// The training page ("train"): steps of the server's configuration, each asking for a number of trainings
// of one kind during the activity. The list is rebuilt whenever the number of claimed steps changes; the
// window and the countdown (red on the last day) follow the state. A way to the fleet screen. No entry
// point opens it; the development driver does.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class TrainUi : public BaseUi {
  public:
    static constexpr const char* kKey = "train";

    TrainUi();

    const std::vector<std::string>& stepKeys() const { return pSortLvRewardData_; }
    ListView* list() const { return pLevelListView_.get(); }
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void updateRewardUi();
    void chargeButtonClick();

    std::vector<std::string> pSortLvRewardData_;
    std::shared_ptr<ListView> pLevelListView_;
    std::optional<std::size_t> claimedSeen_;
};
